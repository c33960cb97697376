/*
 * Drives the client's service adapters against a real backend and checks both the answers they
 * read and how they behave when it goes away and returns. The fixture starts the backend, binds
 * its address into a container and resolves the adapters from there. Calls return at once, and
 * awaiting them through the simulation lets both sides proceed. Tests stop the backend by
 * resetting it, and Start brings it back at the same address.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "local_backend/backend_thread.h"
#include "local_backend/local_backend.h"
#include "local_backend/services.h"
#include "local_backend/wire_client.h"
#include "platform/engine/application.h"
#include "platform/runtime/container.h"
#include "platform/runtime/random.h"
#include "platform/services/backend_address.h"
#include "platform/services/chat/chat_client.h"
#include "platform/services/gaming/gaming_services.h"
#include "platform/services/gaming/remote_config.h"
#include "platform/services/hosted/hosted_backend.h"
#include "platform/services/outside_services_installer.h"
#include "platform/services/realtime/realtime_database.h"
#include "platform/services/time/network_time.h"
#include "platform/services/time/sntp_client.h"
#include "platform/services/web/web_client.h"
#include "support/simulation.h"

namespace qd {
namespace {

using testing::ElementsAre;

/// The client's adapters against a real backend.
class Adapters : public testing::Test, public Owner {
protected:
    // The order matters: the address is known only once the backend has started, and it must be
    // bound before the services that use it are installed and started.
    Adapters() {
        Start();
        _address.Url = _backend->Url();
        _services.BindInstance(_address);
        _services.BindInstance(_application);
        _services.BindInstance(_random);
        InstallOutsideServices(_services);
        _services.Start();
    }
    // The fixture is itself the Owner of some waits. Base classes are destroyed after members, so
    // it lets go here, while the services still exist.
    ~Adapters() override { Release(); }

    void Start() {
        // The port is 0 only the first time. Later starts reuse the one received, so adapters that
        // hold the old address can find the backend again.
        _backend.emplace(server::BackendOptions{.Port = _port, .DataFolder = _simulation.Folder("backend")});
        _port = _backend->Port();
    }

    template <class Service>
    Service& The() {
        return _services.Resolve<Service>();
    }

    HostedResult<LoginResult> Login(const std::string& device) {
        return _simulation.Await(The<IHostedBackend>().Login({AccountKind::AndroidDevice, device}, true, {}));
    }

    // Issues the token inside the backend, without a request from the client.
    std::string Token(server::TokenKind kind, const std::string& player) {
        return _backend->Parts().Tokens.Issue(kind, player).Text;
    }

    // Members are destroyed in reverse order: the container goes first, before the objects bound
    // into it, and the simulation that the others draw on goes last.
    Simulation _simulation;
    std::uint16_t _port = 0;
    std::optional<server::LocalBackend> _backend;
    BackendAddress _address;
    Application _application{_simulation.Folder("profile")};
    Random _random{1};
    Container _services{"Services"};
};

TEST_F(Adapters, EveryHostedOperationReadsItsAnswer) {
    auto& hosted = The<IHostedBackend>();
    // Unwrapping with value() throws on a failed result, so each call below also checks that the
    // operation succeeded.
    const auto await = [&](auto task) { return _simulation.Await(task).value(); };

    const LoginResult login = Login("device-of-the-first-player").value();
    EXPECT_TRUE(login.NewlyCreated);
    EXPECT_EQ(login.InfoResultPayload.AccountInfo.AndroidDeviceId, "device-of-the-first-player");
    EXPECT_GT(login.InfoResultPayload.UserVirtualCurrencyRechargeTimes.at("EG").RechargeMax, 0);

    await(hosted.UpdateDisplayName("Ada"));
    await(hosted.UpdateAvatarUrl("https://example.org/ada.png"));
    EXPECT_EQ(await(hosted.GetPlayerProfile()).DisplayName, "Ada");
    await(hosted.UpdateUserData({{"teamPreferences", "[]"}}, UserDataPermission::Public));
    await(hosted.UpdateUserData({{"guideHistory", "{}"}}));

    EXPECT_FALSE(await(hosted.GetCatalogItems()).empty());
    EXPECT_FALSE(await(hosted.GetStoreItems("MainStore")).empty());
    EXPECT_EQ(await(hosted.PurchaseItem({"MainStore", "Coins_1", "GG", 20})).at(0).ItemId, "Coins_1");
    // Compared with the balance received at login: the purchase must have taken exactly its price
    // of 20.
    EXPECT_EQ(await(hosted.GetUserInventory()).VirtualCurrency.at("GG"),
              login.InfoResultPayload.UserVirtualCurrency.at("GG") - 20);
    EXPECT_FALSE(await(hosted.ExecuteCloudFunction("PayStartGameEnergyFee")).Error);
    // The request itself succeeds, or await would throw; the function's own failure arrives in the
    // Error field of its result.
    EXPECT_TRUE(await(hosted.ExecuteCloudFunction("ClaimCampaignReward", R"({"RewardId": "none"})")).Error);

    EXPECT_EQ(await(hosted.GetLeaderboard("fans_weekly", 5)).Leaderboard.size(), 5);
    EXPECT_GT(await(hosted.GetLeaderboardAroundPlayer("fans_weekly", 1)).NextReset, Time::UtcNow());
    await(hosted.Link({AccountKind::Facebook, server::ProviderCredential("Ada")}, false));
    EXPECT_FALSE(await(hosted.GetFriendsList()).empty());
    EXPECT_FALSE(await(hosted.GetFriendLeaderboard("fans_weekly")).Leaderboard.empty());
    EXPECT_TRUE(await(hosted.ListMemberships()).empty());

    // From here on the adapter speaks for the second player, who sees just the public entry of the
    // first and cannot link the identity that the first has taken.
    Login("device-of-the-second-player").value();
    EXPECT_EQ(await(hosted.GetUserData(login.PlayFabId)), (UserData{{"teamPreferences", "[]"}}));
    EXPECT_EQ(_simulation.Await(hosted.Link({AccountKind::Facebook, server::ProviderCredential("Ada")}, false))
                  .error()
                  .ErrorCode,
              HostedError::AlreadyLinked);

    hosted.ForgetAllCredentials();
    EXPECT_EQ(_simulation.Await(hosted.GetUserInventory()).error().Error, "NotAuthenticated");
}

TEST_F(Adapters, FailuresArriveAsValuesAfterTheCall) {
    _backend.reset();
    const auto file = The<IWebClient>().Send({.Url = "file:///etc/hostname"});
    const auto node = The<IRealtimeDatabase>().Get("eventList");
    // Even a failure that could be known at once must not be there when the call returns, so
    // callers can treat all outcomes alike.
    EXPECT_FALSE(file.IsDone() || node.IsDone());

    EXPECT_EQ(_simulation.Await(file).Result, WebRequestResult::ConnectionError);
    EXPECT_FALSE(_simulation.Await(node));
    // A backend that cannot be reached is reported with a code of its own, apart from a refusal by
    // a running one.
    EXPECT_EQ(Login("device-of-the-first-player").error().ErrorCode, HostedError::ServiceUnavailable);
    EXPECT_FALSE(_simulation.Await(The<IRealtimeDatabase>().SignIn("token")));
    EXPECT_FALSE(_simulation.Await(The<INetworkTime>().Query()));
}

TEST_F(Adapters, NetworkTimeMeasuresTheServersClock) {
    // A backend on a thread of its own keeps the system's time, here years from the test's stepped clock. The
    // exchange takes real time that the stepped clock does not count, so the measure is right to within that time.
    _simulation.ShiftWallClock(-std::chrono::years(3));
    const server::BackendThread backend({.DataFolder = _simulation.Folder("own clock")});
    // Made by hand, because the adapters in the container point at the fixture's backend, which
    // shares the stepped clock.
    SntpClient client(BackendAddress{backend.Url()}, _random);
    const auto started = std::chrono::steady_clock::now();
    // The correction expected: the system's time less the simulated time.
    const TimeSpan difference = SystemClock().UtcNow() - Time::UtcNow();
    const auto reply = _simulation.Await(client.Query()).value();
    // Rounded up, so that the tolerance is never smaller than the time that really passed.
    const auto took = std::chrono::ceil<TimeSpan>(std::chrono::steady_clock::now() - started);
    EXPECT_LE(std::chrono::abs(reply.CorrectionOffset - difference), took);
}

TEST_F(Adapters, TheGamingServicesAreReachedOrSayWhyNot) {
    auto& services = The<IGamingServices>();
    const auto initialized = services.Initialize("development");
    // Read before awaiting, since the state must change within the call itself.
    EXPECT_EQ(services.State(), GamingServicesState::Initializing);
    EXPECT_TRUE(_simulation.Await(initialized));
    EXPECT_EQ(services.State(), GamingServicesState::Initialized);
    EXPECT_FALSE(services.IsSignedIn());
    EXPECT_TRUE(_simulation.Await(services.SignInAnonymously()));
    EXPECT_TRUE(services.IsSignedIn());
    // An empty list means success with nothing to consent to, which differs from the failure
    // without a value at the end of this test.
    EXPECT_EQ(_simulation.Await(services.CheckForRequiredConsents()), std::vector<std::string>());

    _backend.reset();
    EXPECT_FALSE(_simulation.Await(services.Initialize("development")));
    // A failed attempt takes the state back to Uninitialized, although an earlier one had
    // succeeded.
    EXPECT_EQ(services.State(), GamingServicesState::Uninitialized);
    EXPECT_FALSE(_simulation.Await(services.SignInAnonymously()));
    EXPECT_FALSE(_simulation.Await(services.CheckForRequiredConsents()));
}

TEST_F(Adapters, ALimitedFetchIsMergedAndAFailedOneKeepsWhatIsHeld) {
    auto& config = The<IRemoteConfig>();
    // Fetch hands back nothing to await; its outcome is announced through FetchCompleted, so the
    // wait is set up right after the call.
    const auto fetch = [&](std::vector<std::string> keys) {
        config.Fetch({"1.0.0", "Local"}, std::move(keys));
        return _simulation.Await(config.FetchCompleted().Wait(*this));
    };

    EXPECT_EQ(fetch({"unlockingConfigs"}), RemoteConfigStatus::Success);
    // Only the key asked for is held so far, so the next fetch shows whether new values join the
    // old or replace them.
    EXPECT_FALSE(config.Values().contains("campaignConfig"));
    fetch({"campaignConfig"});
    _backend.reset();
    // With the backend gone this fails, and the values of both earlier fetches must still be held.
    EXPECT_EQ(fetch({}), RemoteConfigStatus::Failed);
    EXPECT_TRUE(config.Values().contains("unlockingConfigs") && config.Values().contains("campaignConfig"));
}

TEST_F(Adapters, RealtimeListenersSurviveARestartAndAChangeOfPlayer) {
    auto& database = The<IRealtimeDatabase>();
    const auto signIn = [&](const std::string& device) {
        return _simulation.Await(database.SignIn(Token(server::TokenKind::Realtime, Login(device)->PlayFabId)));
    };
    // Sets the value inside the backend, then gives it two simulated seconds to reach the
    // listeners.
    const auto publish = [&](int value) {
        _backend->Parts().Realtime.Set("eventList/cup", value);
        _simulation.Run(2s);
    };
    ASSERT_TRUE(signIn("device-of-the-first-player"));
    // Published before anyone listens, so the 1 seen later shows that a new listener first
    // receives the present value.
    publish(1);

    std::vector<int> seen;
    Owner first, second;
    database.Listen(first, "eventList", [&](const Json& list) { seen.push_back(list.value("cup", 0)); });
    database.Listen(second, "eventList", [](const Json&) {});
    _simulation.Step();
    // Both owners listen to the same node. Releasing one must not end the other's listening, or
    // the 2 would be missed.
    second.Release();
    publish(2);

    _backend.reset();
    ASSERT_TRUE(_simulation.RunUntil([&] { return !database.Connected().Value(); }));
    // Keeps the backend away for a while after the loss is noticed, so the client has to go on
    // trying until it is back.
    _simulation.Run(3s);
    Start();
    // Nobody has signed in or listened again, so the 3 arrives only if the adapter restores both
    // by itself.
    publish(3);
    ASSERT_TRUE(signIn("device-of-the-second-player"));
    publish(4);
    first.Release();
    publish(5);
    // The exact list also rules out repeats, such as a second 2 after reconnecting, and the 5 sent
    // after the release.
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4));
}

TEST_F(Adapters, ChatRejoinsItsChannelsAfterARestart) {
    auto& chat = The<IChatClient>();
    // Gives false when the state is not reached, which lets the assertions stop the test there.
    const auto reaches = [&](ChatState state) {
        return _simulation.RunUntil([&] { return chat.State().Value() == state; });
    };
    const std::string player = Login("device-of-the-first-player")->PlayFabId;
    OpenChannel(_backend->Parts().Chat, "duel");
    const std::string token = _simulation.Await(The<IHostedBackend>().GetChatToken("chat")).value();
    chat.Connect(player, token);
    // Subscribes without waiting for the connection, so the request has to be kept until there is
    // one.
    chat.Subscribe("duel");
    ASSERT_TRUE(reaches(ChatState::Connected));

    _backend.reset();
    ASSERT_TRUE(reaches(ChatState::Disconnected));
    Start();
    OpenChannel(_backend->Parts().Chat, "duel");
    _simulation.Run(3s);
    EXPECT_EQ(chat.State().Value(), ChatState::Disconnected) << "it waits to be connected again";
    // There is no second Subscribe, so the echo below proves that the client rejoined the channel
    // by itself.
    chat.Connect(player, token);
    ASSERT_TRUE(reaches(ChatState::Connected));

    chat.Publish("duel", "Good luck");
    // The sender receives its own message back through the channel, so one client is enough to
    // test the whole way.
    const ChannelMessage echo = _simulation.Await(chat.Messages().Wait(*this));
    EXPECT_EQ(echo.Sender, player);
    EXPECT_EQ(echo.Text, "Good luck");
}

} // namespace
} // namespace qd
