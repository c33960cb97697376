/*
 * Declares the controllers that feed the tutorial's widgets, reading the tutorial state and
 * writing to models shared with the match screen. Every dependency comes through the constructor
 * and is kept as a reference, so it must outlive the controller. The constructors only store
 * these; the work starts with Initialize.
 */
#pragma once

#include "platform/runtime/task.h"

namespace qd {

class DebugPanel;
class IMatchmakingService;
struct BackendAddress;
struct DuelScorePanelModel;
struct DuelSessionModel;
struct MatchConfig;
struct TutorialMatchConfig;
struct TutorialModel;
struct TutorialScoreBarModel;
struct VideoPlaylistModel;

/// For a match with an intro: plays that in place of the matchmaking page.
class TutorialIntroController : public Owner {
public:
    TutorialIntroController(VideoPlaylistModel& playlist, const MatchConfig& matchConfig,
                            IMatchmakingService& matchmaking, const TutorialModel& tutorial,
                            const BackendAddress& backend)
        : _playlist(playlist), _matchConfig(matchConfig), _matchmaking(matchmaking), _tutorial(tutorial),
          _backend(backend) {}

    void Initialize();

private:
    VideoPlaylistModel& _playlist;
    const MatchConfig& _matchConfig;
    // Started once the intro's fixed time is over, and left alone when the matchmaking page is
    // enabled.
    IMatchmakingService& _matchmaking;
    const TutorialModel& _tutorial;
    const BackendAddress& _backend;
};

/// Swaps the score panel for the simpler bar, in a match that asks for it.
class TutorialScoreBarController : public Owner {
public:
    TutorialScoreBarController(const TutorialModel& tutorial, DuelSessionModel& session, TutorialScoreBarModel& bar,
                               DuelScorePanelModel& panel)
        : _tutorial(tutorial), _session(session), _bar(bar), _panel(panel) {}

    void Initialize();

private:
    // Handles the first match config to be present, and changes nothing when that config does not
    // ask for the bar.
    void ShowBar(const TutorialMatchConfig& match);

    const TutorialModel& _tutorial;
    DuelSessionModel& _session;
    TutorialScoreBarModel& _bar;
    DuelScorePanelModel& _panel;
};

// Registers a value that looks up the step when it is read, and gives "null" while there is none.
class TutorialDebugController : public Owner {
public:
    TutorialDebugController(const TutorialModel& tutorial, DebugPanel& panel) : _tutorial(tutorial), _panel(panel) {}

    void Initialize();

private:
    const TutorialModel& _tutorial;
    DebugPanel& _panel;
};

} // namespace qd
