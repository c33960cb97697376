#pragma once

#include <string>

#include "match/session/match_kind.h"

namespace qd {

class GhostPlayersService;
class Random;
struct DuelMatchmakingPageModel;
struct DuelSessionModel;
struct PlayerGhostData;

/// Deals both sides a ghost's cards: the player's at once, the opponent's after a short search.
class LocalDuelMatchmakingService final : public IMatchmakingService, public Owner {
public:
    LocalDuelMatchmakingService(DuelMatchmakingPageModel& page, DuelSessionModel& session,
                                const GhostPlayersService& ghosts, Random& random)
        : _page(page), _session(session), _ghosts(ghosts), _random(random) {}

    void StartMatchmaking() override;
    void StopMatchmaking() override;
    /// The player plays with the ghost's cards; the match-start arguments are not read.
    void InitializePlayer(const PlayerGhostData& ghost);

private:
    DuelMatchmakingPageModel& _page;
    DuelSessionModel& _session;
    const GhostPlayersService& _ghosts;
    Random& _random;
};

/// Seats a ghost as the opponent of a duel on the device, under the name that the match shows, and ends the search.
void LoadOpponent(const PlayerGhostData& ghost, const std::string& matchName, DuelSessionModel& session,
                  DuelMatchmakingPageModel& page);

} // namespace qd
