/*
 * Takes live events from the public list through joining, aiming and shooting to the rewards, in
 * simulated time. Players join over HTTP and aim over a realtime socket that belongs to _player;
 * most checks read the event's nodes straight from the store, through Node. RunTo moves an event
 * on in half-second steps and notes the states it passes. StartEvent, or a test itself, has to set
 * _id before the helpers can find the event, and Aim needs the socket that StartEvent opens.
 */
#include <set>

#include "domain/match/event_rules.h"
#include "domain/match/event_state_models.h"
#include "local_backend/wire_client.h"

namespace qd::server {
namespace {

class LiveEventBackend : public Backend {
protected:
    // The socket is authenticated as _player for the whole test, so aiming for anyone else through
    // it tries to write another player's input.
    void StartEvent() {
        _id = _player.Post("/test/start-event").Body()["eventId"];
        _socket.emplace(_player.Port, "/realtime");
        _socket->Ask({{"op", "auth"}, {"token", _player.RealtimeToken}});
    }

    /// With the card given first, and the other two that are lent to every newcomer.
    Reply Join(const WireClient& player, const Json& card = {{"id", 130}, {"level", 5}, {"power", 9999}}) {
        const Json others[]{{{"id", 131}, {"level", 5}}, {{"id", 132}, {"level", 5}}};
        return player.Post("/v1/events/join",
                           {{"eventId", _id}, {"strikerCards", Json::array({card, others[0], others[1]})}});
    }

    /// Whether the write was accepted.
    bool Aim(const Json& cell, const std::string& player) {
        const std::string path = "events/" + _id + "/inputs/" + player;
        return _socket->Ask({{"op", "update"}, {"path", path}, {"values", {{"/sectorId", cell}}}})["ok"];
    }

    Json Node(const std::string& child) { return Parts().Realtime.Get("events/" + _id + "/" + child); }
    Json Own() { return Node("players/" + _player.Id); }

    // Takes at most 1000 steps of 0.5 s, a little over eight minutes. An event already in that
    // state is left there, so reaching the same state of the next round means running to another
    // state first.
    void RunTo(const std::string& state) {
        for (int step = 0; step < 1000 && Node("data")["state"] != state; ++step) {
            _simulation.Skip(0.5s);
            if (const Json& data = Node("data"); !data.is_null()) _statesSeen.insert(data["state"]);
        }
        ASSERT_EQ(Node("data")["state"], state);
    }

    int StateDuration() { return Node("data")["stateDuration"]; }

    // Gives the lowest cell locked neither for the whole event nor for the player: with 0 and 1
    // locked it is 2. It counts on there being one.
    int OpenCell() {
        const auto isLocked = [](const Json& node, int cell) {
            return std::ranges::count(node["lockedSectorIds"].get<std::vector<int>>(), cell);
        };
        int cell = 0;
        while (isLocked(Node("data"), cell) || isLocked(Own(), cell)) ++cell;
        return cell;
    }

    std::string _id;
    std::optional<WireSocket> _socket;
    std::set<std::string> _statesSeen;
};

TEST_F(LiveEventBackend, TheListAlwaysHoldsTheNextEventAndNoneThatHasStarted) {
    std::set<std::string> seen;
    // Sixty steps of 10 s cover ten minutes, in which four events take their turn in the list.
    for (int step = 0; step < 60; ++step) {
        const Json list = Parts().Realtime.Get("eventList");
        ASSERT_EQ(list.size(), 1u);
        const auto event = FromJson<EventListItem>(list.front());
        EXPECT_LT(event.OpensAt, event.StartsAt);
        EXPECT_GE(event.StartsAt, Time::UtcNow());
        _id = list.begin().key();
        seen.insert(_id);
        // Joining works exactly from the moment the event opens, and joining again in later steps
        // is answered with 200 as well.
        EXPECT_EQ(Join(_player).Status == 200, event.OpensAt <= Time::UtcNow());
        Skip(10s);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(LiveEventBackend, GoalsInARowMultiplyPointsAndTheTierArrivesOnce) {
    StartEvent();
    const Json before = _socket->Ask({{"op", "get"}, {"path", "events/" + _id + "/data"}});
    EXPECT_EQ(before["value"]["state"], "WaitingForStart") << "read before joining";
    const WireClient idler = NewPlayer("idler");
    const WireClient deserter = NewPlayer("deserter");
    // The player joins twice but is counted once, so three are added to the crowd.
    for (const WireClient& player : {_player, _player, idler, deserter}) ASSERT_EQ(Join(player).Status, 200);
    EXPECT_EQ(Node("data")["playerCount"], BackendOptions().EventCrowd + 3);
    // The power sent with the card is 9999, so a value below 100 shows that the backend uses its
    // own figure.
    EXPECT_LT(Own()["strikerCards"][0]["power"], 100);
    // An account that goes after joining must not stop the event or its rewards.
    Parts().Database.Transaction([&] { Parts().Accounts.Delete(deserter.Id); });
    const std::string own = "events/" + _id + "/players/" + _player.Id, data = "events/" + _id + "/data";
    for (const std::string& path : {own, data}) _socket->Ask({{"op", "listen"}, {"path", path}});

    int points = 0;
    int combo = 1;
    for (int round = 1; round <= EventRules::Rounds; ++round) {
        RunTo("Anticipation");
        EXPECT_EQ(StateDuration(), 4000);
        // Cells, results and badges of the round before have to be cleared before a new one
        // begins.
        EXPECT_TRUE(Own()["sectorId"].is_null() && Own()["shotResult"].is_null() && Node("badges").is_null());
        RunTo("Preparation");
        EXPECT_EQ(StateDuration(), 10000);
        const int cell = OpenCell();
        ASSERT_TRUE(Aim(cell, _player.Id));
        EXPECT_EQ(Node("badges/" + _player.Id)["sectorId"], cell);
        EXPECT_TRUE(Node("data")["hostPlayer"]["sectorId"].is_null());
        RunTo("Boosting");
        EXPECT_TRUE(Node("data")["hostPlayer"]["sectorId"].is_number());
        // Unlike in a duel, the choice is closed while boosting, so the cell chosen before has to
        // stand.
        Aim(16, _player.Id);
        RunTo("Shooting");
        EXPECT_GE(StateDuration(), 22000);
        const std::vector<Json> pushed = _socket->Pushed();
        const auto result = std::ranges::find_if(
            pushed, [&](const Json& push) { return push["path"] == own && !push["value"]["shotResult"].is_null(); });
        const auto shooting = std::ranges::find_if(
            pushed, [&](const Json& push) { return push["path"] == data && push["value"]["state"] == "Shooting"; });
        // If no result was pushed, the first iterator is the end and the comparison fails, so this
        // checks that both came as well as their order.
        EXPECT_TRUE(result < shooting && shooting != pushed.end()) << "the player's result comes first";

        const bool scored = Own()["shotResult"] == "Goal";
        // The multiplier of this round applies before it grows, up to 3. Goals in the first three
        // rounds give 10 * 1 + 12 * 2 + 14 * 3 = 76; a round without a goal sets it back to 1.
        points += scored ? (2 * round + 8) * combo : 0;
        combo = scored ? std::min(combo + 1, 3) : 1;
        EXPECT_EQ(Own()["sectorId"], cell);
        EXPECT_EQ(Own()["points"], points);
        EXPECT_EQ(Own()["combo"], combo);
        EXPECT_EQ(Own()["scoreHistory"][fmt::format("round-{}", round)], scored);
        ASSERT_EQ(Node("data")["roundStatistics"].size(), round) << "one more each round";
        const auto totals = FromJson<RoundStatistics>(Node("data")["roundStatistics"].back());
        // The one besides the crowd is _player: the idler never aims and the deserter is gone, so
        // neither is in the totals.
        EXPECT_EQ(totals.Goals + totals.Saves + totals.Misses, BackendOptions().EventCrowd + 1);
    }
    RunTo("Finished");
    EXPECT_FALSE(_statesSeen.contains("ShotReplay"));
    EXPECT_EQ(Join(NewPlayer("latecomer")).Status, 409);
    const int position = Own()["leaderboardPosition"];
    EXPECT_GE(position, 1) << "positions count from 1";
    // By then the event's node has been removed and the rewards handed out, one to the player who
    // aimed and none to the idler.
    Skip(6min);

    EXPECT_TRUE(Node("data").is_null());
    EXPECT_TRUE(idler.Items("EventReward").empty());
    ASSERT_EQ(_player.Items("EventReward").size(), 1u);
    EXPECT_EQ(_player.Item("EventReward")["CustomData"]["points"], std::to_string(points));
    EXPECT_EQ(_player.Item("EventReward")["CustomData"]["position"], std::to_string(position));
}

TEST_F(LiveEventBackend, OnlyAMembersOwnOpenCellCounts) {
    StartEvent();
    const WireClient other = NewPlayer("other");
    Join(other);
    EXPECT_EQ(Join(_player, {{"id", 1}, {"level", 1}}).Status, 400) << "a keeper";
    EXPECT_EQ(Join(_player, {{"id", 101}, {"level", 6}}).Status, 400);
    EXPECT_EQ(Join(_player, {{"id", 108}, {"level", 5}}).Error(), "E_FORBIDDEN") << "a striker the player does not own";
    EXPECT_EQ(Join(_player, {{"id", 130}, {"level", 4}}).Error(), "E_FORBIDDEN") << "a lent one at another level";
    RunTo("Preparation");
    EXPECT_FALSE(Aim(3, _player.Id)) << "not joined";

    Join(_player);
    // The player joined during a Preparation, so the test passes through Shooting to get to the
    // next one.
    RunTo("Shooting");
    RunTo("Preparation");
    // Cells run from 0 to 16, so -1 and 17 lie just outside; a text, a null and a locked cell are
    // refused as well.
    for (const Json& cell : {Json(-1), Json(17), Json("3"), Json(), Json(Node("data")["lockedSectorIds"].at(0))})
        EXPECT_FALSE(Aim(cell, _player.Id)) << cell;
    EXPECT_FALSE(Aim(OpenCell(), other.Id));
    EXPECT_FALSE(_socket->Ask({{"op", "get"}, {"path", "events/" + _id + "/players/" + other.Id}})["ok"]);
    // None of the refused writes may have left a cell behind.
    EXPECT_TRUE(Own()["sectorId"].is_null());
}

TEST_F(LiveEventBackend, WhatIsPublishedDoesNotGrowWithTheCrowd) {
    const auto publishedBytes = [this](int crowd) {
        // Each crowd gets a fresh backend with the same seed, so the size of the crowd is what
        // differs between the runs.
        _backend.reset();
        _backend.emplace(BackendOptions{.DataFolder = _simulation.Folder("crowd"), .Seed = 1, .EventCrowd = crowd});
        _id = Parts().Events.StartSoon();
        RunTo("Shooting");
        EXPECT_EQ(Node("data")["playerCount"], crowd);
        return Parts().Realtime.Get("events/" + _id).dump().size();
    };
    // Twenty times the crowd may add less than a quarter to the size.
    EXPECT_LT(publishedBytes(1000), publishedBytes(50) * 5 / 4);
    EXPECT_GT(publishedBytes(0), 0u);
}

} // namespace
} // namespace qd::server
