/*
 * Declares the controllers behind the event's rewards and leaderboard: their buttons, their
 * dialogs, a panel, and one that opens the dialogs by itself. They meet in the shared dialog
 * models, whose Active flag several of them write, so a changed rule for opening or closing must
 * be checked against the others. Subscriptions are made in Initialize; the constructors just store
 * references.
 */
#pragma once

#include "match/event/event_session_model.h"
#include "match/event_standings/event_standings_models.h"

namespace qd {

struct EventRewardPanelModel;
struct PlayerModel;
struct ZoneSelectorModel;

/// Holds new points back until the shot that earned them has been seen, and steps aside for the aiming hint.
class EventRewardsButtonController : public Owner {
public:
    EventRewardsButtonController(EventRewardsButtonModel& button, EventLeaderboardsDialogModel& leaderboards,
                                 EventSessionModel& session, ZoneSelectorModel& selector,
                                 EventRewardsDialogModel& rewards)
        : _button(button), _leaderboards(leaderboards), _session(session), _selector(selector), _rewards(rewards) {}

    void Initialize();

private:
    void OnRoundStateChanged(RoundState state);
    // Reads the tiers from the rewards dialog's model, so it depends on
    // EventRewardsDialogController having put them there in sorted order.
    void ShowPoints();

    EventRewardsButtonModel& _button;
    EventLeaderboardsDialogModel& _leaderboards;
    EventSessionModel& _session;
    ZoneSelectorModel& _selector;
    EventRewardsDialogModel& _rewards;
    // Holds the one pending way of showing points, a delay or a live subscription, and is emptied
    // at each change of round state.
    Owner _changeTimer;
};

// Keeps the position on the leaderboard button up to date and opens or closes the leaderboard,
// shutting the rewards when it opens.
class EventLeaderboardPositionButtonController : public Owner {
public:
    EventLeaderboardPositionButtonController(EventSessionModel& session, EventLeaderboardButtonModel& button,
                                             EventRewardsDialogModel& rewards,
                                             EventLeaderboardsDialogModel& leaderboards)
        : _session(session), _button(button), _rewards(rewards), _leaderboards(leaderboards) {}

    void Initialize();

private:
    EventSessionModel& _session;
    EventLeaderboardButtonModel& _button;
    EventRewardsDialogModel& _rewards;
    EventLeaderboardsDialogModel& _leaderboards;
};

/// Mirrors the player's standing into the reward panel. No live event binds it, so that panel stays hidden.
class EventRewardPanelController : public Owner {
public:
    EventRewardPanelController(EventRewardPanelModel& panel, EventSessionModel& session)
        : _panel(panel), _session(session) {}

    void Initialize();

private:
    EventRewardPanelModel& _panel;
    EventSessionModel& _session;
};

// Sorts the session's reward tiers into the dialog's model and works out the player's progress
// again whenever points or tiers change.
class EventRewardsDialogController : public Owner {
public:
    EventRewardsDialogController(EventRewardsDialogModel& dialog, EventSessionModel& session)
        : _dialog(dialog), _session(session) {}

    void Initialize();

private:
    EventRewardsDialogModel& _dialog;
    EventSessionModel& _session;
};

// Takes the player's id and name once at the start, while the standings, position, avatar and
// points go on following their sources.
class EventLeaderboardsDialogController : public Owner {
public:
    EventLeaderboardsDialogController(EventLeaderboardsDialogModel& dialog, EventSessionModel& session,
                                      PlayerModel& player)
        : _dialog(dialog), _session(session), _player(player) {}

    void Initialize();

private:
    EventLeaderboardsDialogModel& _dialog;
    EventSessionModel& _session;
    PlayerModel& _player;
};

/// After each shot, shows the rewards and then the standings, unless the player opens either by hand.
class EventOpenDialogController : public Owner {
public:
    EventOpenDialogController(EventLeaderboardButtonModel& leaderboardButton,
                              EventLeaderboardsDialogModel& leaderboards, EventRewardsButtonModel& rewardsButton,
                              EventSessionModel& session, EventRewardsDialogModel& rewards)
        : _leaderboardButton(leaderboardButton), _leaderboards(leaderboards), _rewardsButton(rewardsButton),
          _session(session), _rewards(rewards) {}

    void Initialize();

private:
    void StartSequence();

    EventLeaderboardButtonModel& _leaderboardButton;
    EventLeaderboardsDialogModel& _leaderboards;
    EventRewardsButtonModel& _rewardsButton;
    EventSessionModel& _session;
    EventRewardsDialogModel& _rewards;
    // Holds the timed steps that are still to come. Releasing it cancels them but closes nothing:
    // a dialog that is already open stays so until it is toggled or the next Anticipation begins.
    Owner _sequence;
};

} // namespace qd
