/*
 * Checks how a fetcher keeps a record in step with the remote configuration: it starts from a
 * shipped default, replaces it when a usable value arrives and calls one of two hooks. Responses
 * are set on the shared model, and the fetcher writes into the board it was given. The log is
 * counted last, since each fetcher and each applied value adds to it.
 */
#include <gtest/gtest.h>

#include "foundation/config/remote_configuration_fetcher.h"
#include "support/simulation.h"

namespace qd {
namespace {

struct Board {
    std::string StatisticName;
    void MapJson(JsonMap& map) { map("statisticName", StatisticName); }
};

struct BoardFetcher : RemoteConfigurationFetcher<Board> {
    BoardFetcher(RemoteConfigModel& model, Board& board)
        : RemoteConfigurationFetcher("leaderboardConfig", model, board) {
        // Called from this class's constructor body, where Hooks already exists and virtual calls
        // reach the overrides below; from the base's constructor they would not.
        Initialize();
    }
    void OnRemoteConfigurationApplied() override { Hooks += "A"; }
    void OnRemoteConfigurationNotAvailable() override { Hooks += "N"; }

    std::string Hooks;
};

TEST(RemoteConfiguration, TheShippedDefaultHoldsUntilAUsableValueArrives) {
    Simulation simulation;
    simulation.AllowError("LeaderboardConfigFetcher");
    RemoteConfigModel model;
    Board board;
    const BoardFetcher fetcher(model, board);
    const std::string shipped = board.StatisticName;
    ASSERT_NE(shipped, "");

    // Each row gives the response, the name expected after it and the hooks called so far. The
    // second missing value adds no N, while an empty object and cut-off text add one each. A
    // repeated usable value adds another A. The last row shows that a record is replaced whole:
    // without its field the name becomes empty, not the shipped one.
    const std::vector<std::tuple<std::optional<std::string>, std::string, std::string>> responses{
        {std::nullopt, shipped, "N"},
        {std::nullopt, shipped, "N"},
        {"{}", shipped, "NN"},
        {R"({"statisticName": [)", shipped, "NNN"},
        {R"({"StatisticName": "goals"})", "goals", "NNNA"},
        {R"({"StatisticName": "goals"})", "goals", "NNNAA"},
        {R"({"unknown": 1})", "", "NNNAAA"}};
    for (const auto& [json, name, hooks] : responses) {
        model.ConfigResponse.Set(json ? RemoteConfigValues{{"leaderboardConfig", *json}} : RemoteConfigValues{});
        EXPECT_EQ(board.StatisticName, name);
        EXPECT_EQ(fetcher.Hooks, hooks);
    }
    EXPECT_EQ(BoardFetcher(model, board).Hooks, "A") << "A late fetcher starts from the latest response";

    // The log shows each record as it was read, written again with indents.
    EXPECT_EQ(simulation.CountMessages("Remote config applied: \n{\n  \"statisticName\": \"goals\"\n}"), 2);
    // One comes from the last row and one from the late fetcher, which read that same response.
    EXPECT_EQ(simulation.CountMessages("Remote config applied: \n{\n  \"statisticName\": \"\"\n}"), 2);
    // One for each fetcher so far. The late one still logs the shipped name, although the board it
    // was given held an empty one by then.
    EXPECT_EQ(simulation.CountMessages("Locally defined config:\n{\n  \"statisticName\": \"" + shipped + "\"\n}"), 2);

    // The logger is the fetcher's class, whose name need not follow from the key.
    EXPECT_EQ(simulation.CountMessages("[LeaderboardConfigFetcher]\u00a0Locally defined config"), 2);
    // Made after the counts above, as it logs its own local configuration too.
    RemoteConfigurationFetcher<Board> named("leaderboardConfig", model, board, "LeaderboardConfigurationFetcher");
    named.Initialize();
    EXPECT_EQ(simulation.CountMessages("[LeaderboardConfigurationFetcher]\u00a0Locally defined config"), 1);
}

} // namespace
} // namespace qd
