/*
 * Keeps the event's reward and leaderboard widgets in step with the session. Points and tiers go
 * through ProgressOf to give the reward reached and the next goal, for both the button and the
 * dialog. The rewards dialog's controller stores the tiers sorted, and the button reads that same
 * list. Dialogs open by hand through Toggle or by the timed sequence after a shot, and close when
 * a new round enters Anticipation.
 */
#include "match/event_standings/event_standings_controllers.h"

#include "domain/player/player_model.h"
#include "match/event_hud/event_widget_models.h"
#include "match/hud/widget_models.h"
#include "match/session/match_kind.h"

namespace qd {

namespace {

struct TierProgress {
    std::optional<EventReward> Reached;
    std::optional<EventReward> Next;
};

// Needs the tiers sorted from highest to lowest. Next is overwritten until the lowest tier above
// the points remains, while Reached keeps the first hit. With tiers 300, 200, 100 and 150 points,
// Next goes from 300 to 200 and Reached is 100. Points equal to a tier reach it.
TierProgress ProgressOf(int points, const std::vector<EventReward>& highestFirst) {
    TierProgress progress;
    for (const EventReward& tier : highestFirst) {
        if (tier.Points > points) progress.Next = tier;
        else if (!progress.Reached) progress.Reached = tier;
    }
    return progress;
}

/// Only one of the two dialogs is ever open.
void Toggle(UIWidgetModel& dialog, UIWidgetModel& other) {
    // The other dialog is closed only when this one has just opened; closing this one leaves the
    // other as it is.
    dialog.Active.Set(!dialog.Active.Value());
    if (dialog.Active.Value()) other.Active.Set(false);
}

// The dialog is captured by reference, so it must outlive the owner's subscription.
void CloseAsRoundsOpen(Owner& owner, UIWidgetModel& dialog, const EventSessionModel& session) {
    session.RoundState.WhereEquals(RoundState::Anticipation).Subscribe(owner, [&dialog] { dialog.Active.Set(false); });
}

} // namespace

void EventRewardsButtonController::Initialize() {
    _session.MatchState.Subscribe(*this,
                                  [this](MatchState state) { _button.Active.Set(state == MatchState::InProgress); });
    _session.RoundState.Subscribe(*this, &EventRewardsButtonController::OnRoundStateChanged);
    _button.OpenRewards.Subscribe(*this, [this] { Toggle(_rewards, _leaderboards); });
    _selector.HintActive.Subscribe(*this, [this](bool hintActive) {
        _button.Active.Set(!hintActive);
        if (hintActive) _rewards.Active.Set(false);
    });
}

void EventRewardsButtonController::OnRoundStateChanged(RoundState state) {
    // Drops whatever the last state left behind, be it a delay or a subscription to the points.
    // Without this, an old subscription would show new points during the shot, ahead of the
    // result.
    _changeTimer.Release();
    const auto showPoints = [this] { ShowPoints(); };
    if (state == RoundState::ShotStats || state == RoundState::Shooting)
        After(_changeTimer, MatchConstants::ShotResultDelay, showPoints);
    else if (state == RoundState::Preparation) ShowPoints();
    else _session.PlayerModel.Points.Subscribe(_changeTimer, showPoints);
}

void EventRewardsButtonController::ShowPoints() {
    const int points = _session.PlayerModel.Points.Value();
    const TierProgress progress = ProgressOf(points, _rewards.EventRewards.Value());
    _button.Points.Set(points);
    // Above the top tier there is no next one, so the button keeps the last maximum; below the
    // lowest tier the coins stay as they were.
    if (progress.Next) _button.PointsMax.Set(progress.Next->Points);
    if (progress.Reached) _button.RewardCoins.Set(progress.Reached->Reward);
}

void EventLeaderboardPositionButtonController::Initialize() {
    _button.Active.Set(true);
    // A player without points is shown position 0, whatever the session says: position 4 with 0
    // points gives 0, with 10 points it gives 4.
    CombineLatest(_session.PlayerModel.CurrentPosition, _session.PlayerModel.Points)
        .Subscribe(*this, [this](int position, int points) { _button.CurrentPosition.Set(points > 0 ? position : 0); });
    _button.OpenLeaderboard.Subscribe(*this, [this] { Toggle(_leaderboards, _rewards); });
}

void EventRewardPanelController::Initialize() {
    _session.MatchState.Subscribe(*this,
                                  [this](MatchState state) { _panel.Active.Set(state == MatchState::InProgress); });
    _session.PlayerModel.Points.Mirror(*this, _panel.Points);
    _session.PlayerModel.CurrentPosition.Mirror(*this, _panel.Poisition);
}

void EventRewardsDialogController::Initialize() {
    CombineLatest(_session.PlayerModel.Points, _dialog.EventRewards)
        .Subscribe(*this, [this](int points, const std::vector<EventReward>& tiers) {
            const TierProgress progress = ProgressOf(points, tiers);
            _dialog.PlayerPoints.Set(points);
            if (progress.Reached) _dialog.HighestRewardReached.Set(progress.Reached);
            if (progress.Next) _dialog.NextRewardPoints.Set(progress.Next->Points);
        });
    CloseAsRoundsOpen(*this, _dialog, _session);
    _session.EventRewards.Subscribe(*this, [this](std::vector<EventReward> tiers) {
        // ProgressOf relies on this order. The tiers came in by value, so the session's own list
        // is not reordered.
        std::ranges::sort(tiers, std::greater(), &EventReward::Points);
        _dialog.EventRewards.Set(std::move(tiers));
    });
}

void EventLeaderboardsDialogController::Initialize() {
    _dialog.PlayerId.Set(_player.PlayerId.Value());
    _dialog.PlayerName.Set(_player.GetPlayerName());
    _session.EventLeaderboard.Mirror(*this, _dialog.Leaderboard);
    CloseAsRoundsOpen(*this, _dialog, _session);
    _session.PlayerModel.CurrentPosition.Mirror(*this, _dialog.PlayerPosition);
    _player.AvatarUrl.Mirror(*this, _dialog.PlayerAvatar);
    _session.PlayerModel.Points.Mirror(*this, _dialog.PlayerPoints);
}

void EventOpenDialogController::Initialize() {
    _session.RoundState.Subscribe(*this, [this](RoundState state) {
        // Any change of round state ends a running sequence, so steps planned for one shot cannot
        // fire in a later state.
        _sequence.Release();
        if (state == RoundState::Shooting && !_rewards.Active.Value() && !_leaderboards.Active.Value()) StartSequence();
    });
    _leaderboardButton.OpenLeaderboard.Merge(_rewardsButton.OpenRewards).Subscribe(*this, [this] {
        _sequence.Release();
    });
}

// All three delays count from the start of Shooting, each built on the one before. If the four
// durations were 5, 3, 4 and 4 s, the rewards would open at 8 s, the leaderboard would replace
// them at 12 s and close at 16 s.
void EventOpenDialogController::StartSequence() {
    using namespace MatchConstants;
    constexpr Seconds rewardsAt = ShootingPhaseDuration + RoundStatisticsDuration;
    constexpr Seconds leaderboardAt = rewardsAt + RewardDialogDuration;
    After(_sequence, rewardsAt, [this] { _rewards.Active.Set(true); });
    After(_sequence, leaderboardAt, [this] { Toggle(_leaderboards, _rewards); });
    After(_sequence, leaderboardAt + LeaderboardDialogDuration, [this] { _leaderboards.Active.Set(false); });
}

} // namespace qd
