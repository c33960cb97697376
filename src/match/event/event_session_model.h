#pragma once

#include "domain/match/event_state_models.h"
#include "match/session/player_game_model.h"
#include "platform/runtime/collection.h"

namespace qd {

/// The player, who is always the striker.
struct PlayerEventModel : PlayerGameModel {
    Property<int> Points;
    Property<int> CurrentCombo;
    /// From 1; 0 before the first round has been ranked.
    Property<int> CurrentPosition;
    /// The striker's power in the shot, once the host's cell is known.
    Property<int> Power;
    Property<int> Hype;
    Property<int> HypeCount;
    /// One result a round so far; `None` where the player did not shoot.
    Property<std::vector<ShotResultType>> ScoreHistory;
    Property<std::optional<GridPosition>> SelectedZone;
    Property<std::optional<ShotResultType>> ShotResult;
    /// Locked for this player alone.
    Property<std::vector<int>> LockedSegments;
};

/// All the state of one live event on this device. A new event has a new scene and a new model.
struct EventSessionModel {
    /// The keeper that everybody shoots at.
    struct HostPlayerModel {
        Property<std::string> PlayerName;
        Property<std::string> PlayerAvatar;
        /// The keeper from the first record of the event on.
        Property<qd::PlayerRole> PlayerRole;
        Property<std::optional<int>> SectorId;
        /// The keeper card's at the round's start, then the keeper's in the shot.
        Property<int> Power;
        Property<std::optional<KeeperCardAttributes>> Keeper;
        /// Emptied as the event begins, and never filled.
        Property<std::vector<StrikerCardAttributes>> Strikers;

        bool IsStriker() const { return PlayerRole.Value() == qd::PlayerRole::Striker; }
    };

    Property<int> CurrentRound;
    Property<int> PlayerCount;
    Property<qd::MatchState> MatchState;
    Property<qd::RoundState> RoundState;
    struct HostPlayerModel HostPlayerModel;
    PlayerEventModel PlayerModel;
    /// Locked for everyone.
    Property<std::vector<int>> LockedSegments;
    Collection<qd::RoundStatistics> RoundStatistics;
    Property<std::vector<EventReward>> EventRewards;
    Property<std::vector<LeaderboardEntry>> EventLeaderboard;
    /// The player and the host have their cards.
    Property<bool> IsInitialized;

    int WaitingVideoIndex = 0;
    int ShotResultIndex = 0;
    /// In milliseconds, unlike a duel's.
    float StateDuration = 0;
    DateTime StateEndsAt;

    // These two throw before `IsInitialized`.
    const StrikerCardAttributes& Striker() const { return PlayerModel.GetStriker(CurrentRound.Value()); }
    const KeeperCardAttributes& Keeper() const { return HostPlayerModel.Keeper.Value().value(); }

    /// The round states from `IsInitialized` on, the one at that moment included.
    Observable<qd::RoundState> InitializedRoundState() const {
        return CombineLatest(IsInitialized, RoundState)
            .Where([](bool initialized, qd::RoundState) { return initialized; })
            .Select([](bool, qd::RoundState state) { return state; });
    }
};

} // namespace qd
