/*
 * Checks how the time provider learns its offset from a network time source: one query at a time,
 * another after a failure, and none once an answer has come. The fake source leaves its queries
 * open until the test completes them, so the test decides when each fails or succeeds. Until an
 * offset is known, readings equal the device's time and the provider does not call itself valid.
 */
#include <gtest/gtest.h>

#include "foundation/logging/log_events.h"
#include "foundation/time/accurate_time_provider.h"
#include "platform/engine/application.h"
#include "platform/services/time/network_time.h"
#include "support/simulation.h"

namespace qd {
namespace {

struct PatientNetworkTime : INetworkTime {
    using Reply = std::expected<NetworkTimeReply, std::string>;

    std::string Host() const override { return "time.test"; }
    // Hands out a task that stays pending. A deque does not move its elements as it grows, so
    // earlier completions keep their place.
    Task<Reply> Query() override { return Queries.emplace_back().GetTask(); }
    void Fail() { Queries.back().Complete(std::unexpected("Timed out")); }

    std::deque<Completion<Reply>> Queries;
};

TEST(TrustedTime, AsksOneQueryAtATimeUntilTheOffsetIsKnown) {
    Simulation simulation;
    Application application(simulation.Folder("profile"));
    PatientNetworkTime network;
    AccurateTimeProvider time(network, application);
    std::vector<std::string> failures;
    Owner listening;
    ListenToLog(listening, [&](const LogEvent& event) {
        if (event.Level == LogLevel::Warn) failures.push_back(fmt::format("{}|{}", event.Message, event.Exception));
    });
    time.Initialize();
    // No simulated time passes between the two readings, so they can be compared exactly. Twenty
    // reads must share the query already open.
    for (int read = 0; read < 20; ++read) EXPECT_EQ(time.UtcNow(), Time::UtcNow());
    ASSERT_EQ(network.Queries.size(), 1u);
    EXPECT_FALSE(time.IsValid());

    network.Fail();
    EXPECT_EQ(failures,
              std::vector<std::string>{"Error while fetching time offset, will try again in 3000 ms|Timed out"})
        << "The error goes with the line as its exception";
    // Just short of the 3000 ms wait; the next 0.2 s passes it and brings the second query.
    simulation.Run(2.9s);
    EXPECT_EQ(network.Queries.size(), 1u);
    simulation.Run(0.2s);
    ASSERT_EQ(network.Queries.size(), 2u);

    network.Fail();
    time.UtcNow();
    ASSERT_EQ(network.Queries.size(), 3u) << "A read cuts the wait short";
    EXPECT_EQ(time.UtcNow(), Time::UtcNow()) << "Without an offset, the device's own time";
    EXPECT_FALSE(time.IsValid()) << "Failed queries leave it untrusted";

    network.Queries.back().Complete(NetworkTimeReply{90s});
    // Longer than the retry wait, so the count below shows that a known offset ends the asking.
    simulation.Run(10s);
    EXPECT_EQ(time.UtcNow(), Time::UtcNow() + 90s);
    EXPECT_TRUE(time.IsValid());
    EXPECT_EQ(network.Queries.size(), 3u);
}

} // namespace
} // namespace qd
