#include "local_backend/leaderboards/rivals.h"

#include <cmath>

#include "domain/teams/teams_model.h"
#include "local_backend/core/secrets.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

// These are on the social network, so that a lone player who links it has friends.
constexpr int EveryNthIsSocial = 17;

/// The ids of the cards of one class from the tier and the one below, in random order.
std::vector<int> ShuffledCards(Services& services, std::string_view itemClass, int tier) {
    std::vector<int> cards;
    for (const CatalogItem& item : services.Catalog.Items()) {
        if (item.Class == itemClass && (item.Tier == tier || item.Tier == tier - 1)) cards.push_back(item.Card->CardId);
    }
    services.Random.Shuffle(cards);
    return cards;
}

Json LineUp(Services& services, int tier) {
    const auto strikers = ShuffledCards(services, ItemClass::StrikerCard, tier);
    const Json team{{"TeamKey", TeamMatchConfigsModel().Career.TeamKey},
                    {"FirstStrikerId", strikers.at(0)},
                    {"SecondStrikerId", strikers.at(1)},
                    {"ThirdStrikerId", strikers.at(2)},
                    {"KeeperId", ShuffledCards(services, ItemClass::KeeperCard, tier).at(0)}};
    return {{"Teams", Json::array({team})}};
}

void CreateRivals(Services& services) {
    const Json file = ReadDataFile("rivals.json");
    const std::vector<std::string> names = file.at("names");
    const double fewest = file.at("fewestWeeklyFans");
    const double most = file.at("mostWeeklyFans");

    for (int index = 0; index < std::ssize(names); ++index) {
        const double strength = static_cast<double>(index) / static_cast<double>(names.size());
        const int tier = 1 + static_cast<int>(strength * strength * CampaignConfig::HighestTier);
        const std::string rival = services.Accounts.Create();
        services.Profiles.SetDisplayName(rival, names[index]);
        services.UserData.Set(rival, "teamPreferences", LineUp(services, tier).dump(), Visibility::Public);
        // The credential is thrown away: nobody signs in as a rival.
        if (index % EveryNthIsSocial == 0) services.Accounts.Link(rival, {Provider::Facebook, RandomHex(32)});
        services.Database.Execute("INSERT INTO rivals VALUES (?, ?)", rival,
                                  std::lround(fewest * std::pow(most / fewest, strength)));
    }
}

} // namespace

std::vector<std::string> LoadRivals(Services& services) {
    if (!services.Database.Row("SELECT 1 FROM rivals LIMIT 1")) {
        services.Database.Transaction([&] { CreateRivals(services); });
    }
    std::vector<std::string> rivals;
    for (const Json& row : services.Database.Rows("SELECT player FROM rivals ORDER BY rowid")) {
        rivals.push_back(row["player"]);
    }
    // Also for rivals made before each had a portrait of its own, which could give a woman's name a man's face.
    services.Database.Transaction([&] {
        for (int index = 0; index < std::ssize(rivals); ++index)
            services.Profiles.SetAvatarUrl(rivals[index], services.Profiles.RivalAvatarUrl(index));
    });
    return rivals;
}

} // namespace qd::server
