/*
 * Checks the realtime side: NodeRecords turns JSON nodes into models, and the connections publish
 * those models and write the player's choices. The connections run on a fake database whose nodes
 * the tests execute by path, so a value arrives just when the test sends it. Start has to succeed
 * before values are published, and Stop ends that.
 */
#include <gmock/gmock.h>

#include "backend/realtime/duel_connections.h"
#include "backend/realtime/event_connections.h"
#include "backend/realtime/node_records.h"
#include "fake_realtime_database.h"
#include "platform/runtime/console.h"
#include "support/simulation.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The order of names matters: "zoe" stands before "abe" and "round-9" before "round-10", so
// sorting by key would change both the opponent and the score history. The index of 5000000000
// does not fit in 32 bits.
const Json Duel = Json::parse(R"({
    "part": 2, "round": 3, "state": "ShootReplay", "shotResultIndex": 5000000000, "stateEndsAt": "2027-01-06T12:00:05Z",
    "players": {
        "zoe": {"displayName": "Zoe", "role": "keeper", "currentPower": 31, "sectorId": 0,
                "scoreHistory": {"round-9": true, "round-10": false}, "keeperCard": {"id": 1, "defenseZone": [2]},
                "strikerCards": [{"id": 101}]},
        "me": {"role": "striker", "keeperCard": {"id": 2}, "strikerCards": []},
        "abe": {"keeperCard": {"id": 3}, "strikerCards": []}
    }})");

TEST(NodeRecords, ADuelIsReadFromThePlayersSideInTheNodesOrder) {
    const GameStateModelPtr duel = NodeRecords::ReadGameState(Duel, "me");
    EXPECT_EQ(duel->State, RoundState::ShotReplay);
    EXPECT_EQ(duel->ShotIndex, 5'000'000'000);
    // The node holds no result type, striker segment or waiting video, and these read as Save,
    // None and 0. A missing sectorId stays empty, which keeps it apart from the opponent's real 0.
    EXPECT_EQ(duel->ShotResultType, ShotResultType::Save);
    EXPECT_EQ(duel->StrikerSegment, ActionSegment::None);
    EXPECT_EQ(duel->WaitingVideoIndex, 0);
    EXPECT_EQ(duel->Player.KeeperCard.Id, 2);
    EXPECT_EQ(duel->Player.SectorId, std::nullopt);
    EXPECT_EQ(duel->Opponent.PlayerId, "zoe");
    EXPECT_EQ(duel->Opponent.Role, PlayerRole::Keeper);
    EXPECT_EQ(duel->Opponent.SectorId, 0);
    EXPECT_THAT(duel->Opponent.ScoreHistory, ElementsAre(true, false));
    EXPECT_TRUE(duel->Opponent.StrikerCards.at(0).RedSegments.empty());
}

TEST(NodeRecords, ThePlayersInputKeepsItsAbsences) {
    // A node without input gives no input at all, while an input without a segment reads as Left.
    // The sectorId in the second case has no place in the expected record.
    const std::vector<std::pair<std::string, PlayerStateModel>> cases{
        {R"({"gameId": "g"})", {"g", std::nullopt}},
        {R"({"input": {"actionSegment": "Right", "sectorId": 4}})", {"", PlayerStateInput{ActionSegment::Right}}},
        {R"({"input": {"allowed": {"actionSegment": true}}})", {"", PlayerStateInput{ActionSegment::Left, true}}},
    };
    for (const auto& [node, expected] : cases)
        EXPECT_EQ(NodeRecords::ReadPlayerState(Json::parse(node)), expected) << node;
}

TEST(NodeRecords, EventListsFollowTheNodesOrder) {
    const auto event = NodeRecords::ReadEventGameState(Json::parse(R"({
        "hostPlayer": {"keeperCard": {"id": 7}}, "roundStatistics": {"b": {"goals": 1}, "a": {"goals": 2}},
        "topLeaderboard": [{"userId": "x", "points": 1}, {"userId": "y", "points": 9}]})"));
    EXPECT_EQ(event->RoundStats.at(0).Goals, 1);
    EXPECT_EQ(event->EventLeaderboard.at(1).Id, "y");
    // The position is the index in the list, counted from 0: "y" has more points than "x" and
    // still comes second.
    EXPECT_EQ(event->EventLeaderboard.at(1).Position, 1);
    EXPECT_EQ(event->EventLeaderboard.at(1).MetricValue, 9);

    EXPECT_EQ(NodeRecords::ReadEventList(Json::parse(R"({"late": {}, "early": {}})"))->Events.at(0).EventId, "late");
    EXPECT_EQ(NodeRecords::ReadEventBadges(Json::parse(R"({"x": {"displayName": "X"}})"))->Badges.at(0).SectorId, 0);
}

TEST(NodeRecords, AnEventShotHasAResultOnlyWithACell) {
    Json node = Json::parse(R"({"shotResult": "Goal", "strikerCards": []})");
    EXPECT_EQ(NodeRecords::ReadEventPlayerState(node)->ShotResultType, std::nullopt);
    // Cell 0 counts as a cell, so what matters is presence and not a value other than zero.
    node["sectorId"] = 0;
    EXPECT_EQ(NodeRecords::ReadEventPlayerState(node)->ShotResultType, ShotResultType::Goal);
}

class Connections : public testing::Test {
protected:
    Simulation _simulation;
    FakeRealtimeDatabase _database;
    FirebaseGameStateConnection _duel{_database, "me", "g"};
};

TEST_F(Connections, EachValueIsPublishedOnceWhileStarted) {
    int published = 0;
    _duel.GameState().Skip(1).Subscribe(_simulation, [&] { ++published; });
    _duel.Start();
    // The second Start must not listen twice, or the one node value would be published twice
    // below.
    ASSERT_TRUE(_simulation.Await(_duel.Start()));

    _database.Nodes["games/g"].Execute(Duel);
    EXPECT_EQ(published, 1);
    // A node that cannot be read throws to the sender and leaves the last value, round 3, in
    // place.
    EXPECT_THROW(_database.Nodes["games/g"].Execute(Json{{"players", Json::object()}}), JsonError);
    EXPECT_EQ(_duel.GameState().Value()->Round, 3);
    _database.Nodes["games/g"].Execute(nullptr);
    EXPECT_EQ(_duel.GameState().Value(), nullptr);

    _duel.Stop();
    _database.Nodes["games/g"].Execute(Duel);
    // Two in all: the duel and the null. Neither the unreadable node nor the one after Stop
    // counts.
    EXPECT_EQ(published, 2);
}

TEST_F(Connections, TheDuelsStateIsAPlainConsoleLineAndAnEventsADebugLine) {
    std::vector<std::pair<LogType, std::string>> lines;
    Console::Listen(_simulation, [&](LogType type, const std::string& line) {
        if (line.contains("=== ")) lines.emplace_back(type, line);
    });
    FirebaseEventGameStateConnection event(_database, "e");
    ASSERT_TRUE(_simulation.Await(_duel.Start()));
    ASSERT_TRUE(_simulation.Await(event.Start()));
    _database.Nodes["games/g"].Execute(Duel);
    _database.Nodes["events/e/data"].Execute(Json::parse(R"({"round": 4, "hostPlayer": {"keeperCard": {"id": 1}}})"));
    _database.Nodes["games/g"].Execute(Json());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, LogType::Log);
    EXPECT_EQ(lines[0].second, "=== Game state: " + Duel.dump());
    // The event's line has a prefix with the class name before its text; the duel's line has none.
    EXPECT_THAT(lines[1].second,
                testing::MatchesRegex(R"(\[FirebaseEventGameStateConnection.*=== Event game state: \{"round":4.*)"));
    EXPECT_EQ(lines[2].second, "=== Game state: ") << "a node that is gone has no text";
}

TEST_F(Connections, AStartThatFailsOrIsOvertakenLeavesItStopped) {
    // Stopped while still pending, then awaited: the finished start must not begin to listen. The
    // check at the end covers this node value and the one after the failed start.
    const auto overtaken = _duel.Start();
    _duel.Stop();
    _simulation.Await(overtaken);
    _database.Nodes["games/g"].Execute(Duel);

    _database.Failure = RealtimeError{0, "No connection"};
    EXPECT_EQ(_simulation.Await(_duel.Start()).error().ToString(), "FirebaseError: No connection");
    _database.Nodes["games/g"].Execute(Duel);
    EXPECT_EQ(_duel.GameState().Value(), nullptr);
}

TEST_F(Connections, CellsGoToThePlayersOwnNodes) {
    FirebaseEventPlayerStateConnection event(_database, "e", "me");
    EXPECT_TRUE(_simulation.Await(_duel.SetActionSector(16)));
    EXPECT_TRUE(_simulation.Await(event.SetActionSector(0)));
    // Written is a map sorted by path, so the event's entry comes first although the duel's was
    // written before it.
    EXPECT_THAT(_database.Written,
                ElementsAre(Pair("events/e/inputs/me/sectorId", 0), Pair("players/me/input/sectorId", 16)));

    _database.Failure = RealtimeError{2003, "Too late"};
    EXPECT_EQ(_simulation.Await(_duel.SetActionSector(1)).error().Message, "Too late");
}

} // namespace
} // namespace qd
