#pragma once

#include "domain/duel/duel_rules.h"
#include "platform/runtime/property.h"

namespace qd {

/// One side of a match, as every kind of match sees it.
struct PlayerGameModel {
    Property<std::string> PlayerId;
    Property<std::string> PlayerName;
    /// A URL.
    Property<std::string> PlayerAvatar;
    /// An address of shipped art.
    Property<std::string> PlayerAvatarSprite;
    Property<std::optional<KeeperCardAttributes>> Keeper;
    Property<std::vector<StrikerCardAttributes>> Strikers;
    Property<qd::PlayerRole> PlayerRole;
    Property<std::optional<int>> SectorId;

    bool IsStriker() const { return PlayerRole.Value() == PlayerRole::Striker; }
    bool IsBot() const { return PlayerId.Value().contains(":bot"); }

    // These three throw until matchmaking has dealt the side its cards.
    const KeeperCardAttributes& GetKeeper() const { return Keeper.Value().value(); }
    const StrikerCardAttributes& GetStriker(int round) const {
        return DuelRules::StrikerOfRound(Strikers.Value(), round);
    }
    const CardAttributes& GetCurrentCardAttributes(int round) const {
        if (IsStriker()) return GetStriker(round);
        return GetKeeper();
    }
};

} // namespace qd
