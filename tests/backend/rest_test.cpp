/*
 * Checks the REST clients from error texts up to whole calls. ComposedBackend binds a scripted web
 * and a fake realtime database and installs the game's backend bindings on them; Rest then starts
 * the container and signs a player in. A player call goes out with the access token, and an
 * unauthorised answer leads to one refresh with the session ticket and one repeat. Tests queue
 * answers, await a call, then inspect its result, the recorded requests and the shared session.
 */
#include <QBuffer>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/environment/environment_setup_data.h"
#include "backend/auth/user_authentication_state_service.h"
#include "backend/backend_installers.h"
#include "backend/http/backend_error_factory.h"
#include "backend/http/error_dto.h"
#include "domain/backend/backend_clients.h"
#include "fake_realtime_database.h"
#include "foundation/images/image_backend_client.h"
#include "platform/runtime/console.h"
#include "platform/runtime/container.h"
#include "scripted_web.h"
#include "support/simulation.h"

namespace qd {
namespace {

const HttpResponse NoAnswer{WebRequestResult::ConnectionError};
// Carries no session ticket and no expiry times, so tests can see what is kept and what is
// defaulted.
const HttpResponse FreshTokens = Ok(R"({"accessToken": "fresh", "firebaseToken": "database"})");

TEST(BackendErrorFactory, TheBodyWinsOverTheStatus) {
    // A body counts as an error body only with a "type" key, even a null one; the 409 without it
    // is printed whole behind the status name. A known type beats the status, as E_CONFLICT does
    // on a 403, and a null message falls back to the status line. A message that is an object
    // makes the whole body plain text.
    const std::vector<std::pair<HttpResponse, std::string>> cases{
        {Status(404, R"({"message": "Gone", "type": "E_GAME_NOT_FOUND"})"), "GameNotFound: Gone"},
        {Status(404, " \n"), "NotFound: 404 Not Found"},
        {Status(402), "An unknown error occured"},
        {Status(500, "<html>"), "<html>"},
        {Status(409, R"({"message": "Busy"})"), R"(Conflict: {"message": "Busy"})"},
        {Status(400, R"({"message": "Odd", "type": "E_NEW"})"), "E_NEW: Odd"},
        {Status(401, R"({"message": "Odd", "type": null})"), "Odd"},
        {Status(403, R"({"message": null, "type": "E_CONFLICT"})"), "Conflict: 403 Forbidden"},
        {Status(403, "null"), "Forbidden: null"},
        {Status(400, R"({"message": 5, "type": "E_X"})"), "E_X: 5"},
        {Status(400, R"({"message": {}, "type": "E_X"})"), R"({"message": {}, "type": "E_X"})"},
        {NoAnswer, "Unknown network error occured"},
    };
    for (const auto& [response, printed] : cases) {
        const BackendError error = BackendErrorFactory::Create(response);
        EXPECT_EQ(error.ToString(), printed);
        EXPECT_EQ(error.IsIOError, response.StatusCode == 0) << printed;
    }
    // Create is for failures: a successful answer has no error to make and throws.
    EXPECT_THROW(BackendErrorFactory::Create(Ok("{}")), std::out_of_range);
    EXPECT_THROW(JsonPost("/v1/x", "{}", {{"Content-Type", "text/plain"}}), std::invalid_argument);
}

TEST(ErrorDto, IsAValueWithItsOwnPrintedForms) {
    const auto body = ErrorDto::Read(R"({"message": "Gone", "type": null, "data": [1]})");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->ToString(), "class ErrorDto {\n  Message: Gone\n  Type: \n  Data: [1]\n}\n");
    EXPECT_EQ(body->ToJson(), R"({"message":"Gone","type":null,"data":[1]})");
    const auto same = ErrorDto::Read(body->ToJson());
    EXPECT_EQ(same, body);
    EXPECT_EQ(same->Hash(), body->Hash());
    EXPECT_NE(ErrorDto::Read(R"({"message": "Gone", "type": "E_X"})"), body);
    // The type key has to be there, though its value may be null as above.
    EXPECT_FALSE(ErrorDto::Read(R"({"message": "Gone"})"));
}

/// The backend's clients as the game composes them, over a scripted network, before they start.
class ComposedBackend : public testing::Test {
protected:
    // Left for the test or the derived fixture to call, so the environment can be set and the
    // console listened to first.
    void Install() {
        _container.BindInstance<IWebClient>(_web);
        _container.BindInstance<IRealtimeDatabase>(_database);
        _container.BindInstance(_environment);
        _container.BindInstance(_session);
        _container.Bind<UserAuthenticationStateService, ITessalinUserAuthenticationStateService>();
        InstallGameBackend(_container);
    }

    Simulation _simulation;
    ScriptedWeb _web;
    FakeRealtimeDatabase _database;
    EnvironmentSetupData _environment;
    UserSessionModel _session;
    // Declared last, so that it and the clients in it are destroyed before the fakes and the
    // session they use.
    Container _container{"Rest"};
};

TEST_F(ComposedBackend, NamesTheRestApiOnlyOnceItsContextHasStarted) {
    std::vector<std::string> lines;
    Console::Listen(_simulation, [&](LogType, const std::string& line) {
        if (line.contains("REST API")) lines.push_back(line);
    });
    _environment.BackendRestApiUrl = "http://127.0.0.1:8040";
    Install();
    EXPECT_TRUE(lines.empty()) << "installing the bindings says nothing yet";

    _container.Start();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("Using backend REST API: http://127.0.0.1:8040")) << lines[0];
}

/// The started clients, with a player signed in.
class Rest : public ComposedBackend {
protected:
    Rest() {
        Install();
        _container.Start();
        _session.User.Set(UserModel{"me"});
        _session.AuthenticationState.Set(UserAuthenticationState{"ticket", "stale"});
    }

    IPlayerBackendClient& Player() { return _container.Resolve<IPlayerBackendClient>(); }

    /// Each request so far, as its path and its credential.
    std::vector<std::string> Calls() {
        // Takes the requests out of the web, so a second use reports only what came since the
        // first. A missing header adds nothing after the space.
        std::vector<std::string> calls;
        for (auto& [url, verb, body, headers] : std::exchange(_web.Requests, {}))
            calls.push_back(url + " " + headers["Authorization"] + headers["X-SessionTicket"]);
        return calls;
    }
};

TEST_F(Rest, OnlyAnUnauthorisedCallIsRefreshedAndRepeatedOnce) {
    const std::string first = "/v1/player/delete Bearer stale";
    const std::string refresh = "/v1/auth/refresh ticket";
    const std::string repeat = "/v1/player/delete Bearer fresh";
    struct Case {
        std::deque<HttpResponse> Answers;
        std::vector<std::string> Calls;
        std::string Error;
    };
    // A 403 of type E_UNAUTHORIZED is treated like a 401, but an expired session ticket is not
    // refreshed even on a 401. If the repeat fails, its own error is returned; if the refresh
    // fails, the caller gets the error of the first call.
    const std::vector<Case> cases{
        {{Status(401), FreshTokens, Ok()}, {first, refresh, repeat}, ""},
        {{Status(403, R"({"message": "", "type": "E_UNAUTHORIZED"})"), FreshTokens, Ok()},
         {first, refresh, repeat},
         ""},
        {{Status(401, "first"), FreshTokens, Status(401, "second")}, {first, refresh, repeat}, "second"},
        {{Status(401, "first"), Status(401, "refresh")}, {first, refresh}, "first"},
        {{Status(401, R"({"message": "old", "type": "E_SESSION_TICKET_EXPIRED"})")}, {first}, "old"},
        {{NoAnswer}, {first}, "Unknown network error occured"},
    };
    for (const Case& test : cases) {
        // A case that refreshed leaves "fresh" behind, so each case has to start from the stale
        // token again.
        _session.AuthenticationState.Set(UserAuthenticationState{"ticket", "stale"});
        _web.Answers = test.Answers;
        const auto result = _simulation.Await(Player().DeleteAccount());
        EXPECT_EQ(result ? "" : result.error().Message, test.Error);
        EXPECT_EQ(Calls(), test.Calls);
        // Three calls mean that the refresh worked, and only then is the new token stored; the
        // ticket stays in both cases.
        EXPECT_EQ(_session.AuthenticationState.Value()->AccessToken, test.Calls.size() == 3 ? "fresh" : "stale");
        EXPECT_EQ(_session.AuthenticationState.Value()->PlayfabSessionTicket, "ticket");
    }
}

TEST_F(Rest, ALateRefreshLeavesTheNextPlayersSessionAlone) {
    _web.Answers = {Status(401), FreshTokens};
    const auto call = Player().JoinGroupLeaderboard();
    // The session changes hands while the call is still open. Storing the refreshed token now
    // would replace the next player's own.
    _session.AuthenticationState.Set(UserAuthenticationState{"next ticket", "next token"});
    EXPECT_TRUE(_simulation.Await(call));
    EXPECT_EQ(_session.AuthenticationState.Value()->AccessToken, "next token");
}

TEST_F(Rest, BeforeSignInNothingIsAddedOrRefreshed) {
    _session.AuthenticationState.Set(std::nullopt);
    _web.Answers = {Status(401)};
    EXPECT_FALSE(_simulation.Await(Player().DeleteAccount()));
    EXPECT_EQ(Calls(), std::vector<std::string>{"/v1/player/delete "});
}

TEST_F(Rest, RequestsHaveTheirWireForm) {
    auto& game = _container.Resolve<IGameBackendClient>();
    const auto lastBody = [&] { return Json::parse(_web.Requests.back().RequestBody); };
    // In order: id, level, power, hype and hype bonus, then the defence zone. The striker adds
    // accuracy 70, its reduced zone 2 and an empty full zone.
    const KeeperCardAttributes keeper{{1, 2, 30, 40, 5}, {0, 3}};
    const StrikerCardAttributes striker{{101, 1, 20, 25, 4}, 70, {2}, {}};

    _simulation.Await(game.StartMatchmaking(keeper, {striker}, 3, 20, keeper, {}));
    // Compared as nlohmann::json, which sorts keys, so their order on the wire is not checked. A
    // value that was not given is sent as null and not left out, as with subtractFans.
    EXPECT_EQ(nlohmann::json(lastBody()), nlohmann::json::parse(R"({
        "subtractFans": null,
        "keeperCard": {"id": 1, "level": 2, "power": 30, "hype": 40, "hypeBonus": 5, "defenseZone": [0, 3]},
        "strikerCards": [{"id": 101, "level": 1, "power": 20, "accuracy": 70, "hype": 25, "hypeBonus": 4,
                          "accuracyZones": {"full": [], "reduced": [2]}}],
        "botDifficulty": 3,
        "botTeam": {"keeperCard": {"id": 1, "level": 2, "power": 30, "hype": 40, "hypeBonus": 5, "defenseZone": [0, 3]},
                    "strikerCards": []},
        "maximumMatchmakingTimeSeconds": 20})"));

    // The instance id holds a quote and a backslash, which have to be escaped for the body to
    // parse back.
    _simulation.Await(Player().OpenDropContainer("pack", true, R"(a"b\)", std::nullopt));
    EXPECT_EQ(lastBody(), Json::parse(R"({"containerId": "pack", "stackable": true, "containerInstanceId": "a\"b\\",
                                          "unlockPrice": null})"));

    _web.Answers = {Ok("[]")};
    EXPECT_TRUE(_simulation.Await(Player().GetGroupLeaderboard("../a?b")).value().empty());
    // Slash and question mark are encoded, which keeps the id one path segment instead of a step
    // up or a query.
    EXPECT_EQ(_web.Requests.back().Url, "/v1/groups/..%2Fa%3Fb/leaderboard");
}

TEST_F(Rest, ATypedReplyMustBeThereAndReadable) {
    _web.Answers = {Ok(" "), Ok("<html>")};
    EXPECT_EQ(_simulation.Await(Player().LevelUp(2, 30)).error().Message, "LevelUp failed, empty response");
    // A blank body comes back as an error in the result, but a body that is not JSON throws out of
    // the awaited call.
    EXPECT_THROW(_simulation.Await(Player().LevelUp(2, 30)), JsonError);
}

TEST_F(Rest, PicturesAreFetchedWithoutAToken) {
    QBuffer png;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(&png, "PNG");
    // Both answers have an OK status; the second fails because its bytes are no picture.
    _web.Answers = {Ok(png.data().toStdString()), Ok("no picture")};

    auto& images = _container.Resolve<IImageBackendClient>();
    EXPECT_EQ(_simulation.Await(images.GetImageAsTexture("http://elsewhere/a.png")).value().size(), QSize(3, 2));
    EXPECT_EQ(_simulation.Await(images.GetImageAsTexture("http://elsewhere/b.png")).error().Message,
              "An unknown error occured");
    // Pictures may lie on another host, so the player's token must not go along.
    EXPECT_TRUE(_web.Requests.at(0).Headers.empty());
}

TEST_F(Rest, TheTokenExchangeKeepsTheTicketAndTakesTheRest) {
    auto& login = _container.Resolve<ILoginBackendClient>();
    _web.Answers = {FreshTokens};
    const auto state = _simulation.Await(login.GetRefreshedAuthenticationState({"ticket", "stale"})).value();
    EXPECT_EQ(_web.Requests.at(0).HttpVerb, "POST");
    EXPECT_EQ(_web.Requests.at(0).RequestBody, "");
    // Calls empties the recorded requests, so verb and body are checked before it, and the count
    // further down covers the second exchange alone.
    EXPECT_EQ(Calls(), std::vector<std::string>{"/v1/auth/refresh ticket"}) << "Without a bearer token";
    EXPECT_EQ(state.PlayfabSessionTicket, "ticket");
    EXPECT_EQ(state.AccessToken, "fresh");
    EXPECT_EQ(state.FirebaseToken, "database");
    EXPECT_TRUE(state.AccessTokenExpiresAt && state.FirebaseTokenExpiresAt) << "Missing expiries read as the default";

    // For a player call a 401 would start a refresh; here the refused call is the refresh itself.
    _web.Answers = {Status(401, "refused")};
    EXPECT_EQ(_simulation.Await(login.GetRefreshedAuthenticationState({"ticket"})).error().Message, "refused");
    EXPECT_EQ(Calls().size(), 1u) << "Never refreshed through itself";
}

TEST_F(Rest, TheRealtimeSignInReportsItsFailureAndMayBeRepeated) {
    auto& login = _container.Resolve<ILoginBackendClient>();
    const auto& state = _container.Resolve<IPersistentBackendConnection>().ConnectionState();

    _database.Failure = RealtimeError{2002, "Unknown token"};
    EXPECT_EQ(_simulation.Await(login.LoginToFirebase({})).error().ToString(),
              "FirebaseError Code 2002: Unknown token");
    EXPECT_EQ(state.Value(), ConnectionState::Disconnected);

    _database.Failure.reset();
    EXPECT_TRUE(_simulation.Await(login.LoginToFirebase({})));
    // Signing in again while connected succeeds and leaves the state connected.
    EXPECT_TRUE(_simulation.Await(login.LoginToFirebase({})));
    EXPECT_EQ(state.Value(), ConnectionState::Connected);
    _database.IsConnected.Set(false);
    EXPECT_EQ(state.Value(), ConnectionState::Disconnected);

    // Taken offline, it is done once the database says so, and still follows the database after.
    _database.IsConnected.Set(true);
    auto& connection = _container.Resolve<IPersistentBackendConnection>();
    EXPECT_TRUE(_simulation.Await(connection.Disconnect()));
    EXPECT_EQ(state.Value(), ConnectionState::Disconnected);
    EXPECT_FALSE(_database.IsConnected.Value());
    _database.IsConnected.Set(true);
    EXPECT_EQ(state.Value(), ConnectionState::Connected);
}

} // namespace
} // namespace qd
