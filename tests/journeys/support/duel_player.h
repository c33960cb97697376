#pragma once

#include "journeys/support/client.h"
#include "match/session/duel_session_model.h"

namespace qd {

/// Plays one client's side of a duel by pressing the screen.
class DuelPlayer {
public:
    DuelPlayer(World& world, Client& client) : _world(world), _client(client) {}

    /// From the home page into the search for an opponent.
    void Start();
    /// Throws unless a duel is on screen.
    DuelSessionModel& Session() { return _client.Get<DuelSessionModel>("MatchUI"); }

    void WaitForState(RoundState state);
    void PressCell(int cell);
    /// A cell that wins or loses this part against the opponent's. Only a bot on the device shows its hand.
    int CellThat(bool wins);
    int AnyOpenCell();
    /// Checks that what stands on the goal's cells shows whole: the shot's percent and the label of a chosen cell stay
    /// inside the goal, and neither covers the other. Returns how many labels it saw beside a percent.
    int CheckCellTexts(const std::string& picture);

    /// Picks a cell in every part until the result page shows its rewards.
    void PlayToResult(const std::function<int()>& pickCell);
    void PlayToResult() {
        PlayToResult([this] { return AnyOpenCell(); });
    }
    /// From the result page to the dashboard.
    void Leave();

private:
    World& _world;
    Client& _client;
};

} // namespace qd
