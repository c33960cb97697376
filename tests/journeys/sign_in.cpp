/*
 * Drives the game's sign-in from start to finish against a local backend, with the tests reading
 * the screen, the models, the log and the backend's own records. A World holds the backend, the
 * profiles' files and the message counts, and a Client is one run of the game in it. Clients made
 * one after another on the same World stand for restarts, so what one block leaves behind is what
 * the next begins with. Outages are timed by listening to the game's log or models and stopping
 * the backend at a given line or state. An error a test provokes is announced with AllowError
 * before it can occur.
 */
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <atomic>
#include <fstream>
#include <gmock/gmock.h>
#include <mutex>
#include <set>

#include "app/languages/languages_model.h"
#include "backend/auth/login_service.h"
#include "domain/player/player_statistics.h"
#include "foundation/logging/logging_facade.h"
#include "foundation/text/localization.h"
#include "journeys/support/client.h"
#include "local_backend/services.h"
#include "platform/runtime/console.h"
#include "platform/services/realtime/realtime_database.h"
#include "platform/services/sign_in/device.h"

namespace qd {
namespace {

// Returns once the chooser is gone, not once the sign-in is done, so callers still have to wait
// for the outcome they expect.
void ChooseIdentity(Client& client, const std::string& name) {
    client.Press("identityName");
    client.Type(name);
    client.Press("chooseIdentity");
    client.WaitUntilGone("identityChooser");
}

/// The next login goes through, and the backend is gone before the tokens are fetched.
/// The catalog is the last thing a login fetches before it asks for the session's tokens. Heard in the log, since
/// a boot that needs no frame may get that far before the test can reach the game's models.
void LoseBackendAfterLogin(World& world) {
    world.AllowError("GetRefreshedAuthenticationState failed");
    world.AllowError("GetChatToken");
    // The listener belongs to the world and not to a client, so it stays on through the retries
    // that follow.
    Console::Listen(world, [&world, lost = false](LogType, const std::string& message) mutable {
        // The flag is exchanged only when the text matches, and the exchange returns its old
        // value. The first match therefore stops the backend, and a second match, from a retry,
        // leaves the restarted backend running.
        if (message.contains("The catalog request succeeded") && !std::exchange(lost, true)) world.StopBackend();
    });
}

/// The backend is gone once the next game's gaming services are up, and with it the consent check after them.
void LoseBackendOnceOnline(World& world) {
    world.AllowError("Failed to load remote config");
    // Told, not a crash.
    world.AllowError("The analytics consent check failed");
    Console::Listen(world, [&world, lost = false](LogType, const std::string& message) mutable {
        // The same one-time switch as above. SignInRetriesByItself relies on it: its second block
        // starts another game in the same world, and this listener must not stop the backend again
        // there.
        if (message.contains("Gaming Services Initialized") && !std::exchange(lost, true)) world.StopBackend();
    });
}

// Needs a signed-in client, since the authentication state is unwrapped without a check. The
// strings are copies, so a set taken before a token refresh can still be searched for after it.
std::vector<std::string> CredentialsOf(Client& client) {
    const auto state = client.Get<UserSessionModel>().AuthenticationState.Value().value();
    return {client.Get<Device>().Id(), state.PlayfabSessionTicket, state.AccessToken, state.FirebaseToken};
}

// Looks in both places a credential could show up: the log file and the messages the world has
// counted. Credentials must not be empty, because contains finds an empty string in any text and
// the check would fail.
void ExpectNotLogged(World& world, Client& client, const std::vector<std::string>& credentials) {
    std::ifstream file(client.Get<LoggingFacade>().GetLogFilePath());
    const std::string log(std::istreambuf_iterator<char>(file), {});
    // Proves that the file was opened and holds this run's log. An unreadable file gives an empty
    // string, in which no credential would be found and the loop below would pass for nothing. The
    // ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(log.contains(client.PlayerId()));
    for (const std::string& credential : credentials) {
        EXPECT_FALSE(log.contains(credential));
        EXPECT_EQ(world.CountMessages(credential), 0);
    }
}

// Four starts of the same profile, in an order that matters: the first makes the account whose id
// the two after it must find again, and the last overrides the required version, which nothing
// here takes back.
TEST(Journey, SignIn) {
    World world;
    world.SkipTutorial();
    std::string player;
    {
        SCOPED_TRACE("A fresh profile signs in as a guest");
        Client client(world);
        client.WaitFor("termsOfUse");
        client.Save("sign_in_terms", 1s);
        // The guest button has to stay out of reach until the terms are confirmed.
        EXPECT_FALSE(client.CanPress("guest"));
        client.Press("readTerms");
        EXPECT_THAT(world.OpenedUrls(), testing::ElementsAre(testing::EndsWith("/terms-and-conditions")));
        EXPECT_FALSE(client.Get<Application>().IsQuitting());

        client.Press("confirmTerms");
        client.WaitUntilGone("termsOfUse");
        client.Save("sign_in_login_page");
        client.Press("guest");
        client.WaitForScene("Dashboard");
        EXPECT_FALSE(client.Shows("loginPage"));

        player = client.PlayerId();
        EXPECT_TRUE(world.Backend().Parts().UserData.Get(player, "userInstallVersion"));
        EXPECT_EQ(client.Get<IPersistentBackendConnection>().ConnectionState().Value(), ConnectionState::Connected);
        ExpectNotLogged(world, client, CredentialsOf(client));
    }
    {
        SCOPED_TRACE("The next start signs in by itself, and outlives its access token");
        Client client(world);
        client.WaitForScene("Dashboard");
        EXPECT_EQ(client.PlayerId(), player);
        // One session a start, the first included, counted ten frames after it.
        world.Step(10);
        EXPECT_EQ(client.Get<PlayerStatistics>().SessionsStarted.Value(), 2);

        // Taken before the time skip, as the refresh replaces the tokens. Old and new sets are
        // both searched for below.
        const auto expired = CredentialsOf(client);
        world.Skip(61min);
        EXPECT_TRUE(world.Await(client.Get<IPlayerBackendClient>().JoinGroupLeaderboard()));
        // The second call is what gives the count below its meaning. The first call has to renew
        // the expired token, and the second must go through with the renewed one. Were the new
        // token not kept, the message would be counted twice.
        EXPECT_TRUE(world.Await(client.Get<IPlayerBackendClient>().JoinGroupLeaderboard()));
        EXPECT_EQ(world.CountMessages("after refreshing tokens"), 1);
        ExpectNotLogged(world, client, expired);
        ExpectNotLogged(world, client, CredentialsOf(client));
    }
    {
        SCOPED_TRACE("Started while the backend is down");
        // Stopped before the client is made, so that the boot itself finds no backend.
        world.StopBackend();
        world.AllowError("Gaming services failed to initialize");
        Client client(world);
        client.WaitFor("No internet connection. Retrying in 5 seconds.");
        client.Save("sign_in_offline");
        // Longer than the 5 seconds the message names, so the countdown runs out while the backend
        // is still down.
        world.Run(7s);
        EXPECT_FALSE(client.Get<UserDataModel>().LoggedIn.Value());

        world.StartBackend();
        // Nothing is pressed after the restart: the game has to come back by its own retry, and to
        // the same account.
        client.WaitForScene("Dashboard");
        EXPECT_EQ(client.PlayerId(), player);
    }
    {
        SCOPED_TRACE("An outdated game");
        world.OverrideConfig("requiredVersion", R"({"requiredVersion": "99.0.0"})");
        Client client(world);
        client.WaitForScene("RequiredUpdate");
        client.Save("sign_in_required_update", 2s);
        // The update scene has to replace the boot scene, not lie on top of it.
        EXPECT_FALSE(client.Scenes().IsLoaded("Boot"));
    }
}

TEST(Journey, SignInPageQuitsOnTheBackKeyAlsoUnderItsTerms) {
    World world;
    Client client(world);
    client.WaitFor("termsOfUse");
    // The terms lie over the login page, and the back key must quit the game instead of merely
    // closing them.
    client.PressBack();
    EXPECT_TRUE(client.Get<Application>().IsQuitting());
}

// One client goes through every failure in turn, so each step also proves that the one before left
// the login page usable. The successful logins come last, once the backend stays up.
TEST(Journey, SignInFailuresFreeTheLoginPage) {
    World world;
    world.SkipTutorial();
    Client client(world);
    client.Resize(375, 667);
    client.Press("confirmTerms");
    client.Save("sign_in_login_page_short");

    client.Press("signInWithGoogle");
    client.WaitFor("identityChooser");
    client.Save("sign_in_identity_chooser");
    // Here the back key closes the chooser alone, unlike on the login page itself, where it quits.
    client.PressBack();
    client.WaitUntilGone("identityChooser");
    EXPECT_FALSE(client.Get<Application>().IsQuitting());

    // Each provider's button works again after the backend failed it.
    world.StopBackend();
    // The chooser still works with the backend down, so the identity is picked and the failure
    // comes from the login that follows it.
    for (const char* provider : {"signInWithFacebook", "signInWithGoogle", "signInWithApple"}) {
        client.Press(provider);
        ChooseIdentity(client, "Ada");
        client.WaitFor("No internet connection");
    }

    world.StartBackend();
    // Set up before the press, so that the line it listens for cannot pass unheard.
    LoseBackendAfterLogin(world);
    client.Press("guest");
    ASSERT_TRUE(world.RunUntil([&] { return client.ShowsText("GetRefreshedAuthenticationState failed"); }));
    EXPECT_FALSE(client.Get<UserDataModel>().LoggedIn.Value());

    // The tokens come, and the backend goes before the realtime database is signed in to.
    world.StartBackend();
    world.AllowError("Login failed");
    // First ends the subscription after one match, so the Apple login further down is not cut off
    // as well. The check for a token skips a state that is absent or has no Firebase token yet.
    client.Get<UserSessionModel>()
        .AuthenticationState.Where([](const auto& state) { return state && !state->FirebaseToken.empty(); })
        .First()
        .Subscribe(world, [&world] { world.StopBackend(); });
    client.Press("guest");
    ASSERT_TRUE(world.RunUntil([&] { return client.ShowsText("Login failed"); }));
    EXPECT_FALSE(client.Get<UserDataModel>().LoggedIn.Value());

    world.StartBackend();
    // Requests may be handled on another thread than the test's, which is why the counter is
    // atomic and the map has a lock.
    std::atomic<int> deviceLinks = 0;
    std::mutex loginsLock;
    std::map<std::string, Json> logins;
    world.Backend().InjectFaults([&](const server::HttpRequest& request) {
        if (request.Path == "/hosted/LinkAndroidDevice") ++deviceLinks;
        if (request.Path.starts_with("/hosted/LoginWith")) {
            const std::scoped_lock lock(loginsLock);
            // Keyed by path, so a repeated login overwrites the earlier one: after two Apple
            // logins the map holds the body of the second.
            logins[request.Path] = Json::parse(request.Body);
        }
        // The hook only watches here; no request is made to fail.
        return server::Fault::None;
    });
    client.Press("signInWithApple");
    ChooseIdentity(client, "Ada");
    client.WaitForScene("Dashboard");
    EXPECT_TRUE(client.Get<PlayerModel>().AppleLoggedIn.Value());
    EXPECT_EQ(client.Get<PlayerModel>().DisplayName.Value(), "Ada");
    EXPECT_EQ(deviceLinks, 1);

    // Apple's sign-in takes the device also when the account holds it already.
    client.Get<LoginService>().LogOut();
    client.Press("confirmTerms");
    client.Press("signInWithApple");
    ChooseIdentity(client, "Ada");
    client.WaitForScene("Dashboard");
    // Leaves time for a link request that arrives after the scene is up, and for a surplus one,
    // which would raise the count to 3.
    world.Run(1s);
    EXPECT_EQ(deviceLinks, 2);

    // Every login asks for the same account information, and only a device's login names the device.
    client.Get<LoginService>().LogOut();
    client.Press("confirmTerms");
    client.Press("guest");
    client.WaitForScene("Dashboard");
    const Json information = Json::parse(R"({"GetUserAccountInfo": true, "GetUserData": true, "GetPlayerProfile": true,
        "GetUserVirtualCurrency": true, "GetUserInventory": true, "ProfileConstraints": {"ShowCreated": true}})");
    // Held to the end of the test, because the references taken below point into the map.
    const std::scoped_lock lock(loginsLock);
    const Json& apple = logins.at("/hosted/LoginWithApple");
    // Together with the three keys checked next, the exact size rules out any further field, such
    // as a device id. The token is checked for presence only, as its value is not known here.
    EXPECT_EQ(apple.size(), 3u) << apple.dump();
    EXPECT_TRUE(apple.contains("IdentityToken"));
    EXPECT_EQ(apple["CreateAccount"], true);
    EXPECT_EQ(apple["InfoRequestParameters"], information);
    const Json& device = logins.at("/hosted/LoginWithAndroidDevice");
    EXPECT_EQ(device, Json({{"AndroidDeviceId", client.Get<Device>().Id()},
                            {"CreateAccount", true},
                            {"InfoRequestParameters", information}}));
}

// Binary mode keeps line ends and null bytes as they are given, and trunc drops the former
// content. The stream is a temporary, so the file is closed by the end of the statement, before
// the game can read it.
void WriteDeviceId(World& world, const std::string& id) {
    std::ofstream(world.Folder("player") / "device_id", std::ios::binary | std::ios::trunc) << id;
}

// A good profile is made first, and its player and device id are the measure for the rest:
// whatever happens to the file, the game must either find this player again or stay signed out.
TEST(Journey, SignInOnADamagedProfile) {
    World world;
    world.SkipTutorial();
    std::string player;
    std::string id;
    {
        Client client(world);
        client.SignInAsGuest();
        player = client.PlayerId();
        id = client.Get<Device>().Id();
    }
    // Counts the players in the backend's database itself, since a damaged id taken for a new
    // device would show up there as one more account.
    const auto accounts = [&world] {
        return world.Backend().Parts().Database.Scalar<int>("SELECT count(*) FROM players");
    };
    const auto players = accounts();
    {
        SCOPED_TRACE("Blanks around the id are trimmed");
        WriteDeviceId(world, " " + id + "\r\n");
        Client client(world);
        client.WaitForScene("Dashboard");
        EXPECT_EQ(client.PlayerId(), player);
    }
    world.AllowError("The profile's device id cannot be read");
    // One id cut to 20 characters, an empty file, one with a null byte at its end, one of 300
    // characters, and one with a line break after its 16th character, where trimming the ends does
    // not reach. The null byte is built with a count, because a plain "\0" literal would append
    // nothing.
    const std::string unreadable[]{id.substr(0, 20), "", id + std::string(1, '\0'), std::string(300, 'a'),
                                   id.substr(0, 16) + "\n" + id.substr(16)};
    for (const std::string& damaged : unreadable) {
        // The length tells the cases apart in a failure message, where a null byte or a line break
        // would be hard to read.
        SCOPED_TRACE(damaged.size());
        WriteDeviceId(world, damaged);
        Client client(world);
        client.WaitFor("dialog");
        EXPECT_TRUE(client.ShowsText(Localization::GetTranslation("DeviceIdUnreadableSubtitle")));
        if (damaged.empty()) client.Save("sign_in_unreadable_device_id");
        // Long enough for a login that went ahead by itself to show up, as an extra account or as
        // a logged-in state.
        world.Run(10s);
        EXPECT_EQ(accounts(), players);
        EXPECT_FALSE(client.Get<UserDataModel>().LoggedIn.Value());

        // The file is mended while the dialog is still open, so the press must read it anew in the
        // running game; an id remembered from the first attempt would keep failing.
        WriteDeviceId(world, id);
        client.Press("left");
        client.WaitForScene("Dashboard");
        EXPECT_EQ(client.PlayerId(), player);
    }
    {
        SCOPED_TRACE("Quit");
        WriteDeviceId(world, "damaged");
        Client client(world);
        client.WaitFor("dialog");
        client.Press("right");
        EXPECT_TRUE(client.Get<Application>().IsQuitting());
    }
    {
        SCOPED_TRACE("A bad record is skipped");
        // The block before left a damaged id behind, which would stop this start at the dialog
        // before any record is read.
        WriteDeviceId(world, id);
        // The JSON breaks off after the colon, so it cannot be parsed.
        world.Backend().Parts().UserData.Set(player, "guideHistory",
                                             "{\"PlayerDidUpgradeCard\":", server::Visibility::Private);
        world.Backend().Parts().Inventory.Grant(player, "Talent_T1_Match_R2_DropContainer", 2);
        // Damages a single item, the player's one with the lowest id. The player is passed twice,
        // once for each placeholder.
        world.Backend().Parts().Database.Execute("UPDATE items SET custom_data = 'not json' WHERE player = ? AND id = "
                                                 "(SELECT min(id) FROM items WHERE player = ?)",
                                                 player, player);
        Client client(world);
        client.WaitForScene("Dashboard");
        EXPECT_EQ(client.PlayerId(), player);
        EXPECT_GE(world.CountMessages("skipped the damaged item"), 1);
    }
}

TEST(Journey, SignInRetriesByItself) {
    World world;
    world.SkipTutorial();
    // The client is a temporary and ends with this statement. It leaves a profile with an account,
    // which the starts below sign in to without a press.
    Client(world).SignInAsGuest();
    {
        SCOPED_TRACE("A login that fails is tried again");
        LoseBackendOnceOnline(world);
        Client client(world);
        client.WaitFor("No internet connection", 4s);
        world.StartBackend();
        // No button is pressed between the restart and this wait, so only the game's own retry can
        // log in.
        ASSERT_TRUE(world.RunUntil([&] { return client.Get<UserDataModel>().LoggedIn.Value(); }, 4s));
    }
    {
        SCOPED_TRACE("A session that fails after the login is told, and tried again");
        // Registered only now, because the login in the block above also fetches the catalog and
        // would have used up the one stop.
        LoseBackendAfterLogin(world);
        Client client(world);
        client.WaitFor("No internet connection", 4s);
        // A lost connection must not be shown as a crash.
        EXPECT_FALSE(client.Shows("reportForm"));

        world.StartBackend();
        ASSERT_TRUE(world.RunUntil([&] { return client.Get<UserDataModel>().LoggedIn.Value(); }, 4s));
    }
}

TEST(Journey, SignInOnRequestUsesTheDeviceAndTellsItsFailure) {
    World world;
    world.SkipTutorial();
    Client client(world);
    client.SignInAsGuest();
    const std::string player = client.PlayerId();
    auto& login = client.Get<LoginService>();
    const auto& loggedIn = client.Get<UserDataModel>().LoggedIn;

    login.LogOut();
    // The device still leads to the same account after a log-out, so no page has to be pressed.
    // The state is read right after the wait, without running the world further, to show that the
    // request does not finish early.
    world.Await(login.RequestAutoLogin());
    EXPECT_TRUE(loggedIn.Value()) << "done once the session has started";
    EXPECT_EQ(client.PlayerId(), player);

    login.LogOut();
    world.StopBackend();
    // The request has to finish even when the login fails; the failure shows in the state and in
    // the text on screen.
    world.Await(login.RequestAutoLogin());
    EXPECT_FALSE(loggedIn.Value());
    EXPECT_TRUE(client.ShowsText(Localization::GetTranslation("No internet connection")));
}

TEST(Journey, SignInSaysWhenTheServerCannotBeReached) {
    World world;
    world.SkipTutorial();
    // Gives the profile an account, so that the later starts can log in without stopping at the
    // terms.
    Client(world).SignInAsGuest();
    world.AllowError("Gaming services failed to initialize");
    // Makes a condition for RunUntil that holds the client by reference, so it must be used while
    // that client is alive.
    const auto loggedIn = [](Client& client) {
        return [&client] { return client.Get<UserDataModel>().LoggedIn.Value(); };
    };
    {
        SCOPED_TRACE("Nothing listens: said at once, and tried again on a press");
        world.StopBackend();
        Client client(world);
        client.WaitFor("serverUnreachable", 1s);
        EXPECT_TRUE(client.ShowsText("The game server cannot be reached"));
        client.Save("sign_in_unreachable");
        // Counted just before the press, so that the difference is the work of the press. It must
        // be exactly one: none would mean a dead button, two a retry that ran beside it.
        const int failures = world.CountMessages("Gaming services failed to initialize");
        client.Press("retryConnection");
        world.Run(1s);
        EXPECT_EQ(world.CountMessages("Gaming services failed to initialize"), failures + 1);
        EXPECT_TRUE(client.Shows("serverUnreachable"));

        world.StartBackend();
        client.Press("retryConnection");
        ASSERT_TRUE(world.RunUntil(loggedIn(client), 1s)) << "the press did not try again before the timer";
    }
    {
        SCOPED_TRACE("Gone once the gaming services are up: the automatic sign-in says it too");
        LoseBackendOnceOnline(world);
        Client client(world);
        client.WaitFor("serverUnreachable", 4s);
        EXPECT_TRUE(client.ShowsText("No internet connection"));
        world.StartBackend();
        client.Press("retryConnection");
        ASSERT_TRUE(world.RunUntil(loggedIn(client), 1s)) << "the press did not try again before the timer";
        // The notice must be withdrawn in the model once the login is through, or it would stay
        // over a working game.
        EXPECT_FALSE(client.Get<GameBootModel>().ServerUnreachable.Value());
    }
    {
        SCOPED_TRACE("A server that takes the connection and never answers");
        // Frees the port, which the silent server below then takes over.
        world.StopBackend();
        QTcpServer silent;
        // Listens on the port in the backend's URL, so the game connects as usual. Nothing reads
        // the connection or writes to it, and the request can end only by its time limit.
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, QUrl(QString::fromStdString(world.BackendUrl())).port()));
        Client client(world);
        QElapsedTimer waited;
        waited.start();
        client.WaitFor("serverUnreachable", 1s);
        // Measured on the real clock. The bound of 15'000 ms leaves 5 s over the 10 s limit, so a
        // second full wait in a row would not fit.
        EXPECT_LT(waited.elapsed(), 15'000) << "the first request has a time limit of 10 s";
        // Closed before the backend starts, as both use the same port.
        silent.close();
        world.StartBackend();
    }
    {
        SCOPED_TRACE("A server that answers everything with an error and garbage");
        world.StopBackend();
        QTcpServer garbage;
        ASSERT_TRUE(garbage.listen(QHostAddress::LocalHost, QUrl(QString::fromStdString(world.BackendUrl())).port()));
        QObject::connect(&garbage, &QTcpServer::newConnection, &garbage, [&garbage] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket* const socket = garbage.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    // The length matches the five characters of the body, so the answer is
                    // complete and well formed as HTTP, and fails by its status and content alone.
                    socket->write("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\n\r\n<h1>!");
                });
            }
        });
        Client client(world);
        client.WaitFor("serverUnreachable", 2s);
        // An answer over HTTP is not enough to count as a reached server: the text is the same as
        // when nothing listens.
        EXPECT_TRUE(client.ShowsText("The game server cannot be reached"));
        garbage.close();
        world.StartBackend();
    }
}

TEST(Journey, SignInToTheGamingServicesFailsOnceTheyAreUp) {
    World world;
    world.AllowError("Gaming services failed to initialize");
    // Fails the one path and lets the rest of the backend answer, which is what sets this case
    // apart from a server that cannot be reached.
    world.Backend().InjectFaults([](const server::HttpRequest& request) {
        return request.Path == "/services/sign-in" ? server::Fault::ServerError : server::Fault::None;
    });
    // Reached, and yet failing: not a missing connection, so the game reports it as a crash and tries no more.
    Client client(world);
    client.WaitFor("reportForm");
    EXPECT_FALSE(client.ShowsText("Retrying in 5 seconds"));
    const int failures = world.CountMessages("Gaming services failed to initialize");
    // Runs past the 5 seconds a retry would wait, so an unchanged count shows that none was made.
    world.Run(6s);
    EXPECT_EQ(world.CountMessages("Gaming services failed to initialize"), failures);
}

TEST(Journey, SignInOutlivesAFailedConsentCheck) {
    World world;
    world.SkipTutorial();
    world.AllowError("The analytics consent check failed");
    // Only the consent request fails. The sign-in has to go on to its end, with the failure logged
    // once and no crash form shown.
    world.Backend().InjectFaults([](const server::HttpRequest& request) {
        return request.Path == "/services/consents" ? server::Fault::ServerError : server::Fault::None;
    });
    Client client(world);
    client.SignInAsGuest();
    EXPECT_EQ(world.CountMessages("The analytics consent check failed"), 1);
    EXPECT_FALSE(client.Shows("reportForm"));
}

TEST(Journey, SignInWaitsForTheRealtimeDatabase) {
    World world;
    world.SkipTutorial();
    std::string player;
    {
        Client first(world);
        first.SignInAsGuest();
        player = first.PlayerId();
    }

    // The tokens come, and the backend is away just while the realtime database is signed in to.
    world.AllowError("Login failed");
    world.AllowError("GetChatToken");
    Client client(world);
    // The login may get as far as its tokens in the turn that starts the game; its catalog comes just before them.
    Owner untilTokens;
    bool watching = false;
    Console::Listen(untilTokens, [&](LogType, const std::string& line) {
        // Goes on for the first catalog line alone: other lines leave at the first test, and a
        // later catalog line finds the flag already set. Without this, a retried login would add a
        // second subscription and stop the backend again.
        if (!line.contains("The catalog request succeeded") || std::exchange(watching, true)) return;
        client.Get<UserSessionModel>()
            .AuthenticationState.Where([](const auto& state) { return state && !state->FirebaseToken.empty(); })
            .First()
            .Subscribe(untilTokens, [&world] { world.StopBackend(); });
    });
    bool refused = false;
    Owner listening;
    Console::Listen(listening, [&refused](LogType, const std::string& line) {
        if (line.contains("SignInWithCustomTokenAsync")) refused = true;
    });
    // The backend stays down until the refusal has been logged. Started sooner, the realtime
    // sign-in might succeed and nothing would be tested.
    ASSERT_TRUE(world.RunUntil([&] { return refused; }));
    world.StartBackend();

    client.WaitForScene("Dashboard");
    EXPECT_TRUE(world.Await(client.Get<IRealtimeDatabase>().Get("players/" + player)))
        << "Signed in without the realtime database, the player would be refused its reads for the whole run";
    EXPECT_GE(world.CountMessages("Login failed"), 1) << "The refused sign-in is reported and tried again";
}

TEST(Journey, SignInNeedsTheCatalog) {
    World world;
    world.SkipTutorial();
    Client client(world);
    client.Press("confirmTerms");
    world.AllowError("GetCatalogItems");
    world.AllowError("Failed to save user install version");
    Owner untilSignedIn;
    // This listener has no one-time switch and would stop the backend at each sign-in, so it has
    // an owner of its own that can be released.
    Console::Listen(untilSignedIn, [&world](LogType, const std::string& message) {
        if (message.contains("Signed in to the hosted backend")) world.StopBackend();
    });
    client.Press("guest");
    ASSERT_TRUE(world.RunUntil([&] { return client.ShowsText("GetCatalogItems"); }));

    // Must come before the second press, or that login would lose the backend just like the first.
    untilSignedIn.Release();
    world.StartBackend();
    client.Press("guest");
    client.WaitForScene("Dashboard");
}

// The first profile links "Ada" to its account, called owner here. The second profile links other
// identities to a guest, meets "Ada" as taken, and switches to owner. The end deletes owner and
// checks that nothing of it comes back.
TEST(Journey, SignInLinksAndSwitchesAccounts) {
    World world;
    world.SkipTutorial();
    std::string owner;
    {
        Client client(world, {.Profile = "first"});
        client.SignInAsGuest();
        owner = client.PlayerId();
        client.Press("settings");
        const auto& player = client.Get<PlayerModel>();

        client.Press("facebook > button");
        ChooseIdentity(client, "Ada");
        client.WaitFor("Account linked successfully");
        EXPECT_TRUE(player.FacebookLoggedIn.Value());
        EXPECT_EQ(player.DisplayName.Value(), "Ada");
        EXPECT_NE(player.AvatarUrl.Value(), "");
    }
    // Lets the second profile choose the same "Ada" that is linked to owner, which is what brings
    // up the offer to switch.
    world.ShareIdentities("first", "second");
    {
        // The world's counts run on across clients, so the first profile's reads have to be taken
        // off.
        const int groupReads = world.CountMessages("Got groups");
        Client client(world, {.Profile = "second"});
        client.SignInAsGuest();
        const std::string guest = client.PlayerId();
        client.Press("settings");
        const auto& player = client.Get<PlayerModel>();

        std::vector<bool> rewardsLoaded;
        Owner watching;
        // Skip(1) drops the value held at the time of subscribing and leaves the changes. A false
        // among them would mean that the rewards were being loaded again.
        player.RewardsLoaded.Skip(1).Subscribe(watching, [&](bool loaded) { rewardsLoaded.push_back(loaded); });
        client.Press("apple > button");
        ChooseIdentity(client, "Bo");
        client.WaitFor("apple > signedIn");
        EXPECT_THAT(rewardsLoaded, testing::Not(testing::Contains(false))) << "Apple brings no reward to load again";
        client.Press("google > button");
        ChooseIdentity(client, "Cy");
        ASSERT_TRUE(world.RunUntil([&] { return player.GoogleLoggedIn.Value(); }));
        EXPECT_EQ(world.CountMessages("A server auth code arrived"), 1) << "the sign-in after the link says so too";
        world.Run(1s);
        EXPECT_TRUE(client.Shows("apple > signedIn"));
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(client.FindAll("toast").empty());
        for (const QQuickItem* toast : client.FindAll("toast"))
            for (const char* part : {"settingsDialog > close", "SETTINGS"})
                EXPECT_FALSE(client.RectOf(*toast).intersects(client.RectOf(client.WaitFor(part)))) << "over " << part;
        client.Save("settings_linked");
        // The first linked provider named the player; linking "Cy" after it must not rename them.
        EXPECT_EQ(player.DisplayName.Value(), "Bo");

        client.Press("facebook > button");
        ChooseIdentity(client, "Ada");
        client.WaitFor("Switch accounts");
        client.Save("sign_in_switch_accounts");
        // The toasts of the two providers just linked stay clear of the dialog.
        EXPECT_FALSE(client.FindAll("toast").empty()) << "the toasts of the two links are still up";
        for (const QQuickItem* toast : client.FindAll("toast"))
            for (const char* part : {"Account already in use", "Switch accounts", "Cancel"})
                EXPECT_FALSE(client.RectOf(*toast).intersects(client.RectOf(client.WaitFor(part)))) << "over " << part;
        client.Press("Cancel");
        client.WaitUntilGone("Switch accounts");
        EXPECT_EQ(client.PlayerId(), guest);

        client.Press("facebook > button");
        ChooseIdentity(client, "Ada");
        client.Press("Switch accounts");
        // The name changes from "Bo" to "Ada" with the switch, so it serves as the sign that the
        // other account is loaded and its id can be compared.
        ASSERT_TRUE(world.RunUntil([&] { return player.DisplayName.Value() == "Ada"; }));
        EXPECT_EQ(client.PlayerId(), owner);
        // Apple was linked to the guest and not to owner, so its button has to be offered again.
        EXPECT_TRUE(client.Shows("apple > button"));
        EXPECT_EQ(world.CountMessages("Got groups"), groupReads + 1) << "once a run, at the first sign-in";
    }

    Client client(world, {.Profile = "second"});
    // The switch has to last: this profile's next start signs in to owner, not to the guest it was
    // made with.
    client.WaitForScene("Dashboard");
    EXPECT_EQ(client.PlayerId(), owner);

    // Only the social network offers to switch; another provider's account that is taken stays where it is.
    world.AllowError("Failed to link account");
    client.Press("settings");
    client.Press("google > button");
    // "Cy" was linked to the guest above, so for owner this identity is taken.
    ChooseIdentity(client, "Cy");
    ASSERT_TRUE(world.RunUntil([&] { return client.ShowsText("Failed to link account"); }));
    EXPECT_FALSE(client.Shows("Switch accounts"));
    // A no-break space stands between the tag and the text. With an ordinary space the search
    // would find nothing.
    EXPECT_EQ(world.CountMessages("[Login]\u00a0Failed to link account"), 1);
    EXPECT_EQ(world.CountMessages("Failed to link account:"), 0) << "the games platform's line names no message";
    EXPECT_FALSE(client.Get<PlayerModel>().GoogleLoggedIn.Value());
    EXPECT_EQ(client.PlayerId(), owner);

    ASSERT_TRUE(world.Await(client.Get<IPlayerBackendClient>().DeleteAccount()));
    client.Get<LoginService>().LogOut();
    EXPECT_TRUE(client.Get<ISignInProviders>().Session()) << "Logging out leaves the social network's own session";
    client.SignInAsGuest();
    EXPECT_NE(client.PlayerId(), owner);
    EXPECT_FALSE(client.Get<PlayerModel>().FacebookLoggedIn.Value()) << "the social session left is another account's";
    EXPECT_EQ(world.CountMessages("Cannot listen to players/"), 0);
}

TEST(Journey, SignInAfterALogOutNamesTheNewAccount) {
    World world;
    world.SkipTutorial();
    Client client(world);
    client.SignInAsGuest();
    client.Press("settings");
    client.Press("facebook > button");
    ChooseIdentity(client, "Ada");
    client.WaitFor("Account linked successfully");
    ASSERT_TRUE(world.Await(client.Get<IPlayerBackendClient>().DeleteAccount()));
    client.Get<LoginService>().LogOut();

    client.SignInAsGuest();
    // Built after the second sign-in, so it carries the new player's id.
    const std::string guest = "Guest " + client.PlayerId();
    // The name may follow the scene a little later, so it is given 5 s, and what is on screen at
    // the end goes into the failure message.
    EXPECT_TRUE(world.RunUntil([&] { return client.TextOf("playerName") == guest; }, 5s))
        << "the deleted account's name is shown: " << client.TextOf("playerName");
}

} // namespace
TEST(Journey, APlayerWhoChoseSpanishIsNotGreetedInEnglish) {
    World world;
    {
        Client client(world);
        client.WaitFor("termsOfUse");
        auto& languages = client.Get<LanguagesModel>();
        // The change is asked for once a current language is known, so that the start-up does not
        // set the device's language over it afterwards.
        ASSERT_TRUE(world.RunUntil([&] { return !languages.CurrentAppLanguage.Value().empty(); }));
        languages.RequestLanguageChange.Execute();
    }
    // A server that does not answer keeps the splash up long enough to read it.
    world.StopBackend();
    world.AllowError("Gaming services failed to initialize");
    Client client(world);
    // The saved language comes ten frames after the device's.
    std::set<std::string> captions;
    const auto readCaption = [&] {
        // Reads the text only while the splash is up, since the polling goes on after it is gone.
        if (client.Shows("splash > loading")) captions.insert(client.TextOf("splash > loading"));
    };
    EXPECT_TRUE(world.RunUntil([&] {
        readCaption();
        // Requires at least one caption, so the wait cannot end before anything has been read.
        return !captions.empty() && client.Shows("serverUnreachable");
    }));
    world.StartBackend();
    ASSERT_TRUE(world.RunUntil([&] {
        readCaption();
        // The first run left the terms unconfirmed, so they come up again here, and must be in
        // Spanish too.
        return client.Shows("termsOfUse");
    }));
    EXPECT_THAT(captions, testing::ElementsAre("Cargando…"));
    client.WaitFor("termsOfUse > Leer los términos");
}

} // namespace qd
