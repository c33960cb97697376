#pragma once

#include "domain/cards/card_attributes.h"

namespace qd {

class Random;
struct CardConfigurations;

/// A designed team that a bot plays with.
struct PlayerGhostData {
    std::string Name;
    /// An address of shipped art.
    std::string AvatarSprite;
    KeeperCardAttributes Keeper;
    std::vector<StrikerCardAttributes> Strikers;
    /// A picture on the web, shown in place of the sprite; mostly empty.
    std::string AvatarUrl;

    const KeeperCardAttributes& GetKeeperAttributes() const { return Keeper; }
    /// In playing order.
    std::vector<StrikerCardAttributes> GetStrikerAttributesList() const { return Strikers; }
    int GetTeamOverall() const;
};

struct GhostPlayersModel {
    std::vector<PlayerGhostData> TutorialPlayers;
    /// The pool that opponents are picked from: as many generated ghosts as asked for, then the hand-made ones.
    std::vector<PlayerGhostData> GhostPlayers;
    std::vector<PlayerGhostData> ManualGhostPlayers;
    int NumberOfPlayersToGenerate = 0;
    /// The highest team overall of the pool, for the designers.
    int MaxTeamOverall = 0;

    /// The shipped ghosts, with their cards' stats looked up.
    static GhostPlayersModel Load(const CardConfigurations& cards);
    static GhostPlayersModel FromText(std::string_view text, const CardConfigurations& cards);
    /// What `FromText` reads.
    std::string ToText() const;

    // What the designers run on the asset, with `quendrel-ghosts`; the game only reads the pool.
    /// Fills the pool anew: ghosts of a random keeper and three different random strikers, each at a random level,
    /// and after them the hand-made ones.
    void GeneratePlayers(const CardConfigurations& cards, Random& random);
    void GetMaxTeamOverall();
};

class GhostPlayersService {
public:
    GhostPlayersService(const GhostPlayersModel& model, Random& random) : _model(model), _random(random) {}

    const PlayerGhostData& GetAnyGhost() const;
    /// One with another keeper and an overall strictly between the bounds; without any, the nearest to the player.
    /// Null for an empty pool.
    const PlayerGhostData* GetRandomOpponent(int playerOverall, int keeperId, int minBotPower, int maxBotPower) const;

private:
    const GhostPlayersModel& _model;
    Random& _random;
};

} // namespace qd
