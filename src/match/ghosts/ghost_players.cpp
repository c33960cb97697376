#include "match/ghosts/ghost_players.h"

#include "domain/cards/card_configurations.h"
#include "domain/duel/duel_rules.h"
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

    template <class Configuration>
    auto AttributesIn(const Configuration* configuration) const {
        auto attributes = configuration ? configuration->GetCardAttributes(Level) : std::nullopt;
        if (!attributes) throw std::runtime_error(fmt::format("A ghost has no such card: {}, level {}", CardId, Level));
        return *attributes;
    }
};

struct GhostRecord {
    std::string Name;
    std::string AvatarSprite;
    GhostCardData KeeperCard;
    std::vector<GhostCardData> StrikerCards;

    void MapJson(JsonMap& map) {
        map.Required("name", Name);
        map("avatarSprite", AvatarSprite);
        map.Required("keeperCard", KeeperCard);
        map.Required("strikerCards", StrikerCards);
    }
};

std::vector<PlayerGhostData> ToGhosts(const std::vector<GhostRecord>& records, const CardConfigurations& cards) {
    std::vector<PlayerGhostData> ghosts;
    for (const auto& [name, avatar, keeper, strikers] : records) {
        auto& ghost = ghosts.emplace_back(name, avatar,
                                          keeper.AttributesIn(cards.KeeperCardConfigurationByCardId(keeper.CardId)));
        for (const GhostCardData& striker : strikers)
            ghost.Strikers.push_back(striker.AttributesIn(cards.StrikerCardConfigurationByCardId(striker.CardId)));
    }
    return ghosts;
}

} // namespace

int PlayerGhostData::GetTeamOverall() const {
    return DuelRules::TeamOverall(Keeper, Strikers);
}

GhostPlayersModel GhostPlayersModel::Load(const CardConfigurations& cards) {
    const auto lists =
        FromJsonText<std::map<std::string, std::vector<GhostRecord>>>(Assets::ReadText("data/ghost_players.json"));
    return {ToGhosts(lists.at("tutorialPlayers"), cards), ToGhosts(lists.at("ghostPlayers"), cards)};
}

const PlayerGhostData& GhostPlayersService::GetAnyGhost() const {
    return _random.Pick(_model.GhostPlayers);
}

const PlayerGhostData& GhostPlayersService::GetRandomOpponent(int playerOverall, int keeperId, int minBotPower,
                                                              int maxBotPower) const {
    const auto distance = [&](const PlayerGhostData& ghost) {
        return std::abs(ghost.GetTeamOverall() - playerOverall);
    };
    const PlayerGhostData* nearest = &_model.GhostPlayers.at(0);
    std::vector<const PlayerGhostData*> candidates;
    for (const PlayerGhostData& ghost : _model.GhostPlayers) {
        const int overall = ghost.GetTeamOverall();
        if (ghost.Keeper.Id != keeperId && overall > minBotPower && overall < maxBotPower) candidates.push_back(&ghost);
        if (distance(ghost) < distance(*nearest)) nearest = &ghost;
    }
    return candidates.empty() ? *nearest : *_random.Pick(candidates);
}

} // namespace qd
