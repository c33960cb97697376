/*
 * Reads teams of ghost players from JSON, writes them back, generates a new pool and picks
 * opponents from it. The text holds just card ids and levels: ToGhosts looks the stats up in the
 * card configurations, and ToRecords reduces them to ids and levels again, so ToText gives what
 * FromText can read. GetMaxTeamOverall measures the pool as it stands, so it has to run after
 * GeneratePlayers. The service keeps references to the model and the random source, and both must
 * outlive it.
 */
#include "match/ghosts/ghost_players.h"

#include <fmt/ranges.h>

#include "domain/cards/card_configurations.h"
#include "domain/cards/game_card.h"
#include "domain/duel/duel_rules.h"
#include "match/ghosts/test_game.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/json.h"
#include "platform/runtime/random.h"

namespace qd {

namespace {

struct GhostCardData {
    int CardId = 0;
    int Level = 1;

    void MapJson(JsonMap& map) {
        map.Required("cardId", CardId);
        map("level", Level);
    }

    // Serves keeper and striker configurations alike. An unknown card, passed as null, and a level
    // without attributes end in the same exception, so a bad id stops the loading instead of
    // giving a ghost without stats.
    template <class Configuration>
    auto AttributesIn(const Configuration* configuration) const {
        auto attributes = configuration ? configuration->GetCardAttributes(Level) : std::nullopt;
        if (!attributes) throw std::runtime_error(fmt::format("A ghost has no such card: {}, level {}", CardId, Level));
        return *attributes;
    }
};

// The order of the members matters: ToGhosts unpacks them by position and ToRecords fills them by
// position. Swapping two of the strings would still compile and would mix up names and pictures.
struct GhostRecord {
    std::string Name;
    std::string AvatarSprite;
    std::string AvatarUrl;
    GhostCardData KeeperCard;
    std::vector<GhostCardData> StrikerCards;

    void MapJson(JsonMap& map) {
        map.Required("name", Name);
        map("avatarSprite", AvatarSprite);
        // Most ghosts have none, and their lines stay as short as they were.
        if (map.IsReading() || !AvatarUrl.empty()) map("avatarUrl", AvatarUrl);
        map.Required("keeperCard", KeeperCard);
        map.Required("strikerCards", StrikerCards);
    }
};

struct GhostPlayersAsset {
    std::vector<GhostRecord> TutorialPlayers;
    std::vector<GhostRecord> GhostPlayers;
    std::vector<GhostRecord> ManualGhostPlayers;
    int NumberOfPlayersToGenerate = 0;
    int MaxTeamOverall = 0;

    void MapJson(JsonMap& map) {
        map.Required("tutorialPlayers", TutorialPlayers);
        map.Required("ghostPlayers", GhostPlayers);
        map("manualGhostPlayers", ManualGhostPlayers);
        map("numberOfPlayersToGenerate", NumberOfPlayersToGenerate);
        map("maxTeamOverall", MaxTeamOverall);
    }
};

std::vector<PlayerGhostData> ToGhosts(const std::vector<GhostRecord>& records, const CardConfigurations& cards) {
    std::vector<PlayerGhostData> ghosts;
    for (const auto& [name, avatar, avatarUrl, keeper, strikers] : records) {
        // The arguments fill the first three members of PlayerGhostData in their order. The web
        // picture is its last member, behind the strikers, and is therefore set separately below.
        auto& ghost = ghosts.emplace_back(name, avatar,
                                          keeper.AttributesIn(cards.KeeperCardConfigurationByCardId(keeper.CardId)));
        for (const GhostCardData& striker : strikers)
            ghost.Strikers.push_back(striker.AttributesIn(cards.StrikerCardConfigurationByCardId(striker.CardId)));
        ghost.AvatarUrl = avatarUrl;
    }
    return ghosts;
}

struct TestGameArgsAsset {
    GhostRecord TestPlayerData;

    void MapJson(JsonMap& map) { map.Required("testPlayerData", TestPlayerData); }
};

std::vector<GhostRecord> ToRecords(const std::vector<PlayerGhostData>& ghosts) {
    std::vector<GhostRecord> records;
    for (const PlayerGhostData& ghost : ghosts) {
        // The reference stays valid through the inner loop, because that grows the record's own
        // strikers and not the list of records.
        GhostRecord& record = records.emplace_back(ghost.Name, ghost.AvatarSprite, ghost.AvatarUrl,
                                                   GhostCardData{ghost.Keeper.Id, ghost.Keeper.Level});
        for (const StrikerCardAttributes& striker : ghost.Strikers)
            record.StrikerCards.push_back({striker.Id, striker.Level});
    }
    return records;
}

// One ghost a line, so that a change to the pool reads well in a diff.
std::string ListText(const std::vector<GhostRecord>& records) {
    // Two ghosts give four lines: the opening bracket, one line for each ghost and the closing
    // bracket, indented by two spaces to line up with the keys that ToText writes.
    std::vector<std::string> lines;
    for (const GhostRecord& record : records) lines.push_back("    " + ToJsonText(record));
    return lines.empty() ? "[]" : fmt::format("[\n{}\n  ]", fmt::join(lines, ",\n"));
}

// Leaves out cards with an empty PlayfabId. The pointers lead into the given vector, which must
// stay alive and unchanged while they are in use.
template <class Configuration>
std::vector<const Configuration*> InCatalog(const std::vector<Configuration>& configurations) {
    std::vector<const Configuration*> listed;
    for (const Configuration& configuration : configurations)
        if (!configuration.PlayfabId.empty()) listed.push_back(&configuration);
    return listed;
}

template <class Configuration>
auto AtRandomLevel(const Configuration& configuration, Random& random) {
    // Range leaves out its upper end, so the + 1 lets MaxLevel itself come up. A level for which
    // the card has no attributes makes value() throw.
    return configuration.GetCardAttributes(random.Range(1, GameCard::MaxLevel + 1)).value();
}

} // namespace

int PlayerGhostData::GetTeamOverall() const {
    return DuelRules::TeamOverall(Keeper, Strikers);
}

GhostPlayersModel GhostPlayersModel::Load(const CardConfigurations& cards) {
    return FromText(Assets::ReadText("data/ghost_players.json"), cards);
}

GhostPlayersModel GhostPlayersModel::FromText(std::string_view text, const CardConfigurations& cards) {
    const auto asset = FromJsonText<GhostPlayersAsset>(text);
    // Fills the model in the order of its members. The highest overall is taken as the file states
    // it and is not worked out anew here.
    return {ToGhosts(asset.TutorialPlayers, cards), ToGhosts(asset.GhostPlayers, cards),
            ToGhosts(asset.ManualGhostPlayers, cards), asset.NumberOfPlayersToGenerate, asset.MaxTeamOverall};
}

TestGameArgs LoadTestGameArgs(const CardConfigurations& cards) {
    const auto asset = FromJsonText<TestGameArgsAsset>(Assets::ReadText("data/test_game_args.json"));
    // Wrapping the one record in a list sends it through the same lookup as the pool. There is
    // always a front element, since ToGhosts returns one ghost per record or throws.
    return {ToGhosts({asset.TestPlayerData}, cards).front()};
}

std::string GhostPlayersModel::ToText() const {
    // The doubled braces are how fmt writes a single one. The keys are spelled out by hand and
    // must match those in GhostPlayersAsset::MapJson, or FromText cannot read the result.
    return fmt::format("{{\n  \"tutorialPlayers\": {},\n  \"ghostPlayers\": {},\n  \"manualGhostPlayers\": {},\n"
                       "  \"numberOfPlayersToGenerate\": {},\n  \"maxTeamOverall\": {}\n}}\n",
                       ListText(ToRecords(TutorialPlayers)), ListText(ToRecords(GhostPlayers)),
                       ListText(ToRecords(ManualGhostPlayers)), NumberOfPlayersToGenerate, MaxTeamOverall);
}

void GhostPlayersModel::GeneratePlayers(const CardConfigurations& cards, Random& random) {
    // Without this a second run would add to the old pool, hand-made ghosts included.
    GhostPlayers.clear();
    const auto keepers = InCatalog(cards.Keepers);
    const auto strikers = InCatalog(cards.Strikers);
    for (int number = 1; number <= NumberOfPlayersToGenerate; ++number) {
        PlayerGhostData& ghost = GhostPlayers.emplace_back(fmt::format("Player {}", number));
        ghost.Keeper = AtRandomLevel(*random.Pick(keepers), random);
        for (int striker = 0; striker < 3; ++striker) {
            // Built anew for each pick from the cards whose id the ghost does not have yet, so no
            // striker comes twice: of ten strikers, the second pick has nine to choose from and
            // the third eight.
            std::vector<const StrikerCardConfiguration*> others;
            for (const StrikerCardConfiguration* card : strikers)
                if (std::ranges::none_of(ghost.Strikers, [&](const auto& chosen) { return chosen.Id == card->CardId; }))
                    others.push_back(card);
            // A catalogue of fewer than three strikers leaves none to pick from, which would crash the tool.
            if (others.empty()) break;
            ghost.Strikers.push_back(AtRandomLevel(*random.Pick(others), random));
        }
    }
    // Copied, not moved, because ToText also writes the hand-made ghosts as a list of their own.
    std::ranges::copy(ManualGhostPlayers, std::back_inserter(GhostPlayers));
}

void GhostPlayersModel::GetMaxTeamOverall() {
    // Starting from 0 lets the maximum fall when the new pool is weaker; an empty pool gives 0.
    MaxTeamOverall = 0;
    for (const PlayerGhostData& ghost : GhostPlayers) MaxTeamOverall = std::max(MaxTeamOverall, ghost.GetTeamOverall());
}

// Needs a pool that is not empty: a reference has no way to say that there is no ghost.
const PlayerGhostData& GhostPlayersService::GetAnyGhost() const {
    return _random.Pick(_model.GhostPlayers);
}

const PlayerGhostData* GhostPlayersService::GetRandomOpponent(int playerOverall, int keeperId, int minBotPower,
                                                              int maxBotPower) const {
    // An empty pool threw out of the matchmaking.
    if (_model.GhostPlayers.empty()) return nullptr;
    const auto distance = [&](const PlayerGhostData& ghost) {
        return std::abs(ghost.GetTeamOverall() - playerOverall);
    };
    // Starting with the first ghost means there is a fallback whatever the bounds are. On a tie
    // the earlier ghost stays, as only a smaller distance replaces it.
    const PlayerGhostData* nearest = &_model.GhostPlayers.front();
    std::vector<const PlayerGhostData*> candidates;
    for (const PlayerGhostData& ghost : _model.GhostPlayers) {
        const int overall = ghost.GetTeamOverall();
        // Both bounds are excluded: with 50 and 60, overalls from 51 to 59 pass. The nearest ghost
        // below is sought among all of them, including those with the same keeper.
        if (ghost.Keeper.Id != keeperId && overall > minBotPower && overall < maxBotPower) candidates.push_back(&ghost);
        if (distance(ghost) < distance(*nearest)) nearest = &ghost;
    }
    return candidates.empty() ? nearest : _random.Pick(candidates);
}

} // namespace qd
