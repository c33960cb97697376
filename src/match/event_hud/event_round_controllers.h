#pragma once

#include "match/event/event_session_model.h"
#include "match/event_hud/event_widget_models.h"
#include "match/hud/widget_models.h"

namespace qd {

class ITimeProvider;
struct EventLeaderboardsDialogModel;
struct EventRewardsDialogModel;
struct GameConnectionModel;
struct MatchStartModel;
struct PlayerModel;

// Each of these turns the event's session into one of the widgets that follow the course of a round.

class EventScorePanelController : public Owner {
public:
    EventScorePanelController(EventScorePanelModel& panel, EventSessionModel& session, PlayerModel& player,
                              MatchStartModel& start)
        : _panel(panel), _session(session), _player(player), _start(start) {}

    void Initialize();

private:
    EventScorePanelModel& _panel;
    EventSessionModel& _session;
    PlayerModel& _player;
    MatchStartModel& _start;
    Owner _scoreTimer;
};

class EventComboBarController : public Owner {
public:
    EventComboBarController(EventSessionModel& session, ComboBarModel& bar) : _session(session), _bar(bar) {}

    void Initialize();

private:
    EventSessionModel& _session;
    ComboBarModel& _bar;
    Owner _updateTimer;
};

/// Counts down the choice, and later the wait for the next round.
class EventTimerController : public Owner {
public:
    EventTimerController(EventSessionModel& session, ActionTimerModel& timer, ITimeProvider& time,
                         EventLeaderboardsDialogModel& leaderboards, EventRewardsDialogModel& rewards)
        : _session(session), _timer(timer), _time(time), _leaderboards(leaderboards), _rewards(rewards) {}

    void Initialize();
    /// Unlike a duel's, the timer stays until the round state changes.
    void Tick() {
        if (_timer.CurrentTime > 0) _timer.CurrentTime -= Time::Delta();
    }

private:
    void OnRoundStateChanged(RoundState state);

    EventSessionModel& _session;
    ActionTimerModel& _timer;
    ITimeProvider& _time;
    EventLeaderboardsDialogModel& _leaderboards;
    EventRewardsDialogModel& _rewards;
    Owner _roundEndTimer;
};

/// Dims the video behind a dialog or the chat, and while it has nothing to show of the round.
class EventVideoOverlayController : public Owner {
public:
    EventVideoOverlayController(EventSessionModel& session, VideoOverlayModel& overlay, TextChatModel& chat,
                                EventLeaderboardsDialogModel& leaderboards, EventRewardsDialogModel& rewards)
        : _session(session), _overlay(overlay), _chat(chat), _leaderboards(leaderboards), _rewards(rewards) {}

    void Initialize();

private:
    void OnRoundStateChanged(RoundState state);

    EventSessionModel& _session;
    VideoOverlayModel& _overlay;
    TextChatModel& _chat;
    EventLeaderboardsDialogModel& _leaderboards;
    EventRewardsDialogModel& _rewards;
    /// The player did not shoot, or the shot has been seen.
    Property<bool> _isWaiting;
    Owner _shotTimer;
};

class EventPlayerBadgesController : public Owner {
public:
    EventPlayerBadgesController(GameConnectionModel& connections, EventSessionModel& session,
                                PlayerTargetBadgesModel& badges)
        : _connections(connections), _session(session), _badges(badges) {}

    void Initialize();

private:
    void OnBadges(const EventPlayerBadgesModelPtr& record);

    GameConnectionModel& _connections;
    EventSessionModel& _session;
    PlayerTargetBadgesModel& _badges;
    Owner _badgesListener;
};

class RoundResultStatsController : public Owner {
public:
    RoundResultStatsController(EventSessionModel& session, RoundResultStatsModel& stats)
        : _session(session), _stats(stats) {}

    void Initialize();

private:
    EventSessionModel& _session;
    RoundResultStatsModel& _stats;
    Owner _resultStatsTimer;
};

} // namespace qd
