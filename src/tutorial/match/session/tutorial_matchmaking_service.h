/*
 * Declares the matchmaking of a tutorial match, which searches for nobody: StartMatchmaking seats
 * the player at once and leaves the opponent to a timer.
 */
#pragma once

#include "match/session/match_kind.h"

namespace qd {

class MatchExit;
struct CardConfigurations;
struct DuelMatchmakingPageModel;
struct DuelSessionModel;
struct GhostPlayersModel;
struct MatchStartModel;
struct TutorialModel;

/// Lends the player the match's team, and after a short pause seats the scripted opponent.
class TutorialMatchmakingService final : public IMatchmakingService, public Owner {
public:
    TutorialMatchmakingService(DuelMatchmakingPageModel& page, DuelSessionModel& session,
                               const GhostPlayersModel& ghosts, const CardConfigurations& cards,
                               MatchStartModel& matchStart, const TutorialModel& tutorial, MatchExit& exit)
        : _page(page), _session(session), _ghosts(ghosts), _cards(cards), _matchStart(matchStart), _tutorial(tutorial),
          _exit(exit) {}

    // Does nothing while the page is in matchmaking already. The tutorial model must hold a match
    // by then.
    void StartMatchmaking() override;
    void StopMatchmaking() override;

private:
    void SeatPlayer();
    // Goes back to the dashboard instead when there is no tutorial ghost to seat.
    void SeatOpponent();

    DuelMatchmakingPageModel& _page;
    DuelSessionModel& _session;
    const GhostPlayersModel& _ghosts;
    const CardConfigurations& _cards;
    MatchStartModel& _matchStart;
    const TutorialModel& _tutorial;
    MatchExit& _exit;
};

} // namespace qd
