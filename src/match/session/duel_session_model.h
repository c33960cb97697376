#pragma once

#include <cstdint>

#include "domain/backend/backend_results.h"
#include "match/session/player_game_model.h"

namespace qd {

struct PlayerDuelModel : PlayerGameModel {
    Property<int> Score;
    Property<int> Hype;
    /// The hype bonuses earned.
    Property<int> HypeCount;
    /// For each own shot, whether it scored.
    Property<std::vector<bool>> ScoreHistory;
    /// In this round part.
    Property<int> Power;
    Property<std::optional<GridPosition>> SelectedZone;
    /// Once for each hype bonus gained online.
    Command<> OnBonusClaimed;

    int GetTeamPower() const { return DuelRules::TeamOverall(GetKeeper(), Strikers.Value()); }

    void AddShot(bool scored) {
        ScoreHistory.EditSilently().push_back(scored);
        ScoreHistory.Notify();
    }
};

/// All the state of one duel on this device, whatever its kind. A new duel has a new scene and a new model.
struct DuelSessionModel {
    /// Counts from 1.
    Property<int> CurrentRound;
    Property<int> RoundPart{1};
    Property<qd::MatchState> MatchState;
    Property<qd::RoundState> RoundState;
    PlayerDuelModel PlayerModel;
    PlayerDuelModel OpponentModel;
    Property<std::vector<int>> LockedSegments;

    // The timing of the round state, in seconds; it is written before the state is announced.
    float StateDuration = 0;
    float StateTimer = 0;
    DateTime StateEndsAt;
    float TimeScale = 1;
    /// An online duel whose round state has run out while the backend could not be reached.
    Property<bool> IsWaitingForBackend;

    /// A keeper's waiting loops, from which a duel on the device draws its indices.
    static constexpr int WaitingVideoCount = 50;
    std::int64_t WaitingVideoIndex = 0;
    std::int64_t NextWaitingVideoIndex = 0;
    DateTime MatchStart;
    DateTime MatchEnd;

    Property<std::optional<qd::GameFinishedReward>> GameFinishedReward;
    Property<ShotResultType> PredictedShot;
    Property<ShotResultType> ShotResult;
    Property<int> ShotResultIndex;
    /// Starts the match.
    Command<> PlayAgain;
    /// Both sides have their cards.
    Property<bool> IsInitialized;

    /// The opponent gets the other role.
    void AssignRoles(PlayerRole playerRole) {
        PlayerModel.PlayerRole.Set(playerRole);
        OpponentModel.PlayerRole.Set(PlayerModel.IsStriker() ? PlayerRole::Keeper : PlayerRole::Striker);
    }

    PlayerDuelModel& StrikingSide() { return PlayerModel.IsStriker() ? PlayerModel : OpponentModel; }
    PlayerDuelModel& KeepingSide() { return PlayerModel.IsStriker() ? OpponentModel : PlayerModel; }
    DuelRules::ShotPowers Powers() { return {StrikingSide().Power.Value(), KeepingSide().Power.Value()}; }

    const CardAttributes& CardOf(const PlayerDuelModel& side) const {
        return side.GetCurrentCardAttributes(CurrentRound.Value());
    }
    /// The card that the side plays in the next part, when the roles have changed: a keeper in the second part
    /// strikes in the next round.
    const CardAttributes& NextCardOf(const PlayerDuelModel& side) const {
        if (side.IsStriker()) return side.GetKeeper();
        return side.GetStriker(CurrentRound.Value() + (RoundPart.Value() == 2 ? 1 : 0));
    }

    bool IsMatchFinished() const {
        return DuelRules::IsMatchFinished(CurrentRound.Value(), RoundPart.Value(), PlayerModel.Score.Value(),
                                          OpponentModel.Score.Value());
    }
};

} // namespace qd
