/*
 * Drives the event's widgets from the round state in the session. Each controller subscribes in
 * Initialize and writes to its own widget model, so none of them calls another. What must appear
 * only after the shot has been seen waits on a timer started in the shooting phase. Those timers
 * are released on a change of state, so that a late callback cannot alter the next round's
 * display; the score's timer alone runs on until the next anticipation.
 */
#include "match/event_hud/event_round_controllers.h"

#include "domain/backend/connections.h"
#include "domain/match/event_rules.h"
#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "foundation/text/localization.h"
#include "foundation/time/time_provider.h"
#include "match/event_standings/event_standings_models.h"
#include "match/session/match_kind.h"

namespace qd {

namespace {

/// Shows the score as a round opens, and again and again once its shot has been seen. `show` is given the round that
/// is to be played next.
void FollowScore(Owner& owner, Owner& timer, const EventSessionModel& session, std::function<void(int round)> show) {
    // `timer` and `session` are captured by reference and must live as long as the subscription.
    // States other than these two leave the timer running, so the score keeps refreshing through
    // the replay.
    session.RoundState.Subscribe(owner, [&timer, &session, show](RoundState state) {
        if (state == RoundState::Shooting) {
            // The session still holds the round just shot, hence the 1 added: after round 4 `show`
            // gets 5, and gets 5 again when round 5 opens. The round is read at each tick, not
            // when the timer starts.
            Every(timer, MatchConstants::ShotResultDelay, [show, &session] { show(session.CurrentRound.Value() + 1); });
        } else if (state == RoundState::Anticipation) {
            timer.Release();
            show(session.CurrentRound.Value());
        }
    });
}

} // namespace

void EventScorePanelController::Initialize() {
    _panel.Active.Set(true);
    _panel.PlayerName.Set(_player.GetPlayerName());
    if (const auto args = _start.ArgsAs<MultiplayerEventMatchStartArgs>()) _panel.EventType.Set(args->EventType);
    FollowScore(*this, _scoreTimer, _session,
                [this](int) { _panel.ScoreHistory.Set(_session.PlayerModel.ScoreHistory.Value()); });
    _session.CurrentRound.Mirror(*this, _panel.CurrentRound);
    _session.PlayerCount.Mirror(*this, _panel.PlayerCount);
}

void EventComboBarController::Initialize() {
    _bar.Active.Set(true);
    FollowScore(*this, _updateTimer, _session, [this](int round) {
        // Worth of a goal in the round given, which after a shot is already the coming one, while
        // the combo is the player's current one.
        _bar.PointsPerGoal.Set(EventRules::GetRoundPoints(round));
        _bar.Combo.Set(_session.PlayerModel.CurrentCombo.Value());
    });
}

void EventTimerController::Initialize() {
    _session.RoundState.Subscribe(*this, &EventTimerController::OnRoundStateChanged);
    IsEitherOpen(_leaderboards, _rewards).Subscribe(*this, [this](bool open) {
        _timer.TimerPosition.Set(open ? ActionTimerPosition::Bottom : ActionTimerPosition::Default);
    });
}

// Sets the countdown anew for each state. It is visible during preparation, and again in the
// shooting phase with a label, as the wait for the next round.
void EventTimerController::OnRoundStateChanged(RoundState state) {
    _roundEndTimer.Release();
    // Before the sound, which starts so as to end with the timer.
    _timer.CurrentTime = static_cast<float>(TotalSeconds(_session.StateEndsAt - _time.UtcNow()));
    // The session counts in milliseconds and the widget in seconds: 30000 becomes 30.
    _timer.TimerDuration = _session.StateDuration / 1000;
    _timer.Active.Set(state == RoundState::Preparation);
    _timer.SoundEnabled.Set(state == RoundState::Preparation);
    if (state != RoundState::Shooting) return _timer.TimerLabel.Set({});

    _timer.TimerLabel.Set(Localization::GetTranslation("Wait for next round to start"));
    // Without a chosen cell there is no shot to watch, so the wait is shown at once; otherwise it
    // appears when the shot is over.
    if (!_session.PlayerModel.SectorId.Value()) _timer.Active.Set(true);
    else After(_roundEndTimer, MatchConstants::ShootingPhaseDuration, [this] { _timer.Active.Set(true); });
}

void EventVideoOverlayController::Initialize() {
    _session.RoundState.Subscribe(*this, &EventVideoOverlayController::OnRoundStateChanged);
    // Any one of the three is enough to dim the video, so closing a dialog does not clear it while
    // the player is still waiting.
    CombineLatest(_isWaiting, _chat.ChatWindowOpen, IsEitherOpen(_leaderboards, _rewards))
        .Subscribe(*this,
                   [this](bool waiting, bool chat, bool dialog) { _overlay.Active.Set(waiting || chat || dialog); });
}

void EventVideoOverlayController::OnRoundStateChanged(RoundState state) {
    _shotTimer.Release();
    const bool hasAimed = _session.PlayerModel.SectorId.Value().has_value();
    // A player who did not aim is waiting through both the shooting and the replay. One who did
    // starts as not waiting, turns to waiting when the shooting phase's time is up, and is reset
    // to see the replay.
    _isWaiting.Set(!hasAimed && (state == RoundState::Shooting || state == RoundState::ShotReplay));
    if (state == RoundState::Shooting)
        After(_shotTimer, MatchConstants::ShootingPhaseDuration, [this] { _isWaiting.Set(true); });
}

void EventPlayerBadgesController::Initialize() {
    // A later connection takes over from the earlier one, whose records are then no longer heard.
    _connections.EventBadgesConnection.WhereTrue().Subscribe(*this, [this](const auto& connection) {
        _badgesListener.Release();
        connection->BadgesState().WhereTrue().Subscribe(_badgesListener,
                                                        [this](const auto& record) { OnBadges(record); });
    });
    _session.RoundState.Subscribe(*this, [this](RoundState state) {
        // Emptied only as a new round opens; after preparation the badges are merely hidden.
        if (state == RoundState::Anticipation) _badges.Badges.Clear();
        _badges.Active.Set(state == RoundState::Preparation);
    });
}

void EventPlayerBadgesController::OnBadges(const EventPlayerBadgesModelPtr& record) {
    for (const EventPlayerBadge& badge : record->Badges) {
        // Records may repeat players already listed. With players 1 and 2 shown, a record of 2 and
        // 3 adds only 3, and the badge held for 2 stays as it is.
        const bool isKnown =
            std::ranges::count(_badges.Badges.Items(), badge.PlayerId, &EventPlayerBadge::PlayerId) > 0;
        if (!isKnown) _badges.Badges.Add(badge);
    }
}

// The figures and their visibility come by separate paths: the figures are stored as soon as they
// arrive, and the panel opens only after the shot, so the result is not given away early.
void RoundResultStatsController::Initialize() {
    _session.RoundState.Subscribe(*this, [this](RoundState state) {
        _resultStatsTimer.Release();
        if (state != RoundState::Shooting) _stats.Active.Set(false);
        else After(_resultStatsTimer, MatchConstants::ShootingPhaseDuration, [this] { _stats.Active.Set(true); });
    });
    // Each addition overwrites the last, so when several rounds are added in a row, as for a late
    // joiner, the newest remains.
    _session.RoundStatistics.Added().Subscribe(*this, [this](const RoundStatistics& added) {
        _stats.Goals.Set(added.Goals);
        _stats.Saves.Set(added.Saves);
        _stats.Misses.Set(added.Misses);
    });
}

} // namespace qd
