#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpSocket>
#include <list>
#include <sys/resource.h>

#include "local_backend/wire_client.h"

namespace qd::server {
namespace {

std::vector<Json> Members(const std::vector<Json>& messages, const std::string& name) {
    std::vector<Json> members;
    for (const Json& message : messages) members.push_back(message.at(name));
    return members;
}

Json ChatSignIn(const WireClient& player) {
    return {{"op", "auth"}, {"username", player.Id}, {"token", player.Hosted("GetChatToken").Body()["Token"]}};
}

TEST_F(Backend, AListenerGetsTheCurrentValueAndThenEachChange) {
    const std::string own = "players/" + _player.Id;
    WireSocket socket(_player.Port, "/realtime");
    EXPECT_EQ(socket.Ask({{"id", 7}, {"op", "auth"}, {"token", _player.RealtimeToken}}),
              Json({{"id", 7}, {"ok", true}, {"value", _player.Id}}));
    socket.Ask({{"op", "listen"}, {"path", own}});

    RealtimeDatabase& tree = Parts().Realtime;
    tree.Set(own + "/gameId", "first");
    tree.Set(own + "/gameId", "first");
    tree.Set("players/other/gameId", "second");
    tree.Set("players", nullptr);
    socket.Ask({{"op", "unlisten"}, {"path", own}});
    tree.Set(own + "/gameId", "third");
    EXPECT_EQ(Json(Members(socket.Pushed(), "value")).dump(), R"([null,{"gameId":"first"},null])");
}

TEST_F(Backend, TheRealtimeDatabaseAllowsOnlyWhatItsRulesDo) {
    RealtimeDatabase& tree = Parts().Realtime;
    tree.AllowWrite("notes/*/text", [&](const std::string& player, const PathSegments& ids, const Json& value) {
        tree.Set("players/" + player + "/" + ids[0], value);
    });
    WireSocket socket(_player.Port, "/realtime");
    const auto ask = [&](const char* operation, const std::string& path) {
        return socket.Ask({{"op", operation}, {"path", path}, {"values", {{"/text", 4}}}}).value("code", 0);
    };
    EXPECT_EQ(ask("get", "eventList"), 2002);
    socket.Ask({{"op", "auth"}, {"token", _player.RealtimeToken}});
    for (const char* path : {"/", "players", "players/other"})
        for (const char* operation : {"get", "listen", "update"}) EXPECT_EQ(ask(operation, path), 2003) << path;
    EXPECT_EQ(ask("update", "notes/first"), 0);
    EXPECT_EQ(tree.Get("players/" + _player.Id + "/first"), 4);

    // What the previous player followed does not reach the next one.
    ask("listen", "players/" + _player.Id);
    const WireClient other = NewPlayer("second-device");
    socket.Ask({{"op", "auth"}, {"token", other.RealtimeToken}});
    socket.Pushed();
    tree.Set("players/" + _player.Id + "/gameId", "private");
    EXPECT_TRUE(socket.Pushed().empty());

    other.Post("/v1/player/delete");
    EXPECT_EQ(ask("get", "eventList"), 2002);
}

TEST_F(Backend, ASocketFollowsANodeUnderOneSpellingAndOnlySoManyNodes) {
    WireSocket socket(_player.Port, "/realtime");
    socket.Ask({{"op", "auth"}, {"token", _player.RealtimeToken}});
    for (const char* spelling : {"eventList", "/eventList", "eventList/", "//eventList//"})
        EXPECT_TRUE(socket.Ask({{"op", "listen"}, {"path", spelling}})["ok"]) << spelling;
    socket.Pushed();
    Parts().Realtime.Set("eventList/cup", 1);
    const std::vector<Json> values = socket.Pushed();
    ASSERT_EQ(values.size(), 1u) << "once, under the last spelling";
    EXPECT_EQ(values[0]["path"], "//eventList//");

    int followed = 1;
    while (socket.Ask({{"op", "listen"}, {"path", fmt::format("events/e{}/data", followed)}})["ok"] == true)
        ASSERT_LT(++followed, 1000);
    EXPECT_EQ(followed, 64) << "a bounded number of nodes";
}

TEST_F(Backend, ASocketThatLeavesWhatItIsSentUnreadIsClosed) {
    WireSocket reader(_player.Port, "/realtime");
    reader.Ask({{"op", "auth"}, {"token", _player.RealtimeToken}});
    reader.Ask({{"op", "listen"}, {"path", "eventList"}});
    reader.Pushed();
    reader.HoldReading(true);
    // Far more than the socket's buffers hold, so that the backend has to keep the rest.
    for (int value = 0; value < 32; ++value) {
        Parts().Realtime.Set("eventList/flood", std::string(1 << 20, static_cast<char>('a' + value % 26)));
        QCoreApplication::processEvents();
    }
    reader.HoldReading(false);
    EXPECT_EQ(reader.Ask({{"op", "get"}, {"path", "eventList/none"}}), nullptr) << "closed, not queued without end";
}

TEST_F(Backend, SocketsAreBoundedForEachPlayerAndInAll) {
    for (const char* path : {"/realtime", "/chat"}) {
        SCOPED_TRACE(path);
        const auto signIn = [&](WireSocket& socket) {
            return socket.Ask(path == std::string("/chat") ? ChatSignIn(_player)
                                                           : Json{{"op", "auth"}, {"token", _player.RealtimeToken}});
        };
        std::list<WireSocket> mine;
        for (int open = 0; open < 8; ++open) EXPECT_TRUE(signIn(mine.emplace_back(_player.Port, path))["ok"]) << open;
        WireSocket ninth(_player.Port, path);
        EXPECT_EQ(signIn(ninth)["code"], 2005);
        EXPECT_TRUE(ninth.Ask({{"op", "none"}}).is_null()) << "and closed";
        EXPECT_EQ(ninth.CloseReason(), "The player has too many connections");

        std::list<WireSocket> crowd;
        // The refused one is gone once its closing handshake is over.
        Pump([later = QDeadlineTimer(100ms)] { return later.hasExpired(); });
        while (crowd.size() < 1000 - mine.size()) crowd.emplace_back(_player.Port, path);
        EXPECT_TRUE(crowd.back().Ask({{"op", "none"}}).is_object()) << "the last within the bound";
        WireSocket late(_player.Port, path);
        EXPECT_TRUE(late.Ask({{"op", "none"}}).is_null());
        EXPECT_EQ(late.CloseReason(), "The server has too many connections");
        EXPECT_TRUE(mine.front().Ask({{"op", "none"}}).is_object()) << "those open are still served";
        EXPECT_EQ(_player.Hosted("GetUserInventory").Status, 200);
    }
}

/// At a file limit of 1,024, as on many desktops, sockets at their bound still leave room for the HTTP requests.
TEST_F(Backend, SocketsAtTheirBoundFitTheFileLimit) {
    QProcess process;
    process.setChildProcessModifier([] {
        const rlimit files{1024, 1024};
        setrlimit(RLIMIT_NOFILE, &files);
    });
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + "/quendrel-backend",
                  {"--data", QString::fromStdString(_simulation.Folder("limited"))});
    Pump([&] { return process.canReadLine(); });
    WireClient player{process.readLine().trimmed().split(':').back().toUShort()};
    player.SignIn("limited-device");
    for (const char* path : {"/realtime", "/chat"}) {
        std::list<WireSocket> crowd;
        while (crowd.size() < 1000 && crowd.emplace_back(player.Port, path).Ask({{"op", "none"}}).is_object()) {
        }
        EXPECT_EQ(crowd.back().CloseReason(), "The server has too many connections") << path;
        EXPECT_GT(crowd.size(), 100u) << path;
    }
    EXPECT_EQ(player.Hosted("GetUserInventory").Status, 200);
    process.kill();
    process.waitForFinished();
}

TEST_F(Backend, OnlyAChannelsPlayersJoinItAndNoneOfThemFloodsIt) {
    const WireClient other = NewPlayer("second-device");
    Parts().Chat.AllowJoin([&](const std::string& player, const std::string& channel) -> std::optional<Seconds> {
        if (channel == "duel" && player == _player.Id) return 8s;
        return std::nullopt;
    });
    WireSocket mine(_player.Port, "/chat");
    WireSocket theirs(_player.Port, "/chat");
    mine.Ask(ChatSignIn(_player));
    theirs.Ask(ChatSignIn(other));
    const Json subscribe{{"op", "subscribe"}, {"channel", "duel"}};
    EXPECT_EQ(theirs.Ask(subscribe)["code"], 2003) << "not one of the duel's players";
    EXPECT_TRUE(mine.Ask(subscribe)["ok"]);

    const Json publish{{"op", "publish"}, {"channel", "duel"}, {"message", "⚽"}};
    for (int message = 0; message < 3; ++message) EXPECT_TRUE(mine.Ask(publish)["ok"]) << message;
    EXPECT_EQ(mine.Ask(publish)["code"], 2005) << "three in eight seconds, as the game sends them";
    _simulation.Run(8s);
    EXPECT_TRUE(mine.Ask(publish)["ok"]);
}

TEST_F(Backend, ConnectionsThatSayNothingAreClosed) {
    const LocalBackend impatient(
        BackendOptions{.DataFolder = _simulation.Folder("impatient"), .ConnectionPatience = 300ms});
    const auto closedByTheBackend = [](QAbstractSocket& socket) {
        Pump([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
        return true;
    };
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, impatient.Port());
    EXPECT_TRUE(closedByTheBackend(silent));

    QTcpSocket halfway;
    halfway.connectToHost(QHostAddress::LocalHost, impatient.Port());
    halfway.write("POST /v1/auth/refresh HTTP/1.1\r\nContent-Length: 100\r\n\r\nab");
    EXPECT_TRUE(closedByTheBackend(halfway));

    QTcpSocket once;
    once.connectToHost(QHostAddress::LocalHost, impatient.Port());
    once.write("GET /avatars/none HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(closedByTheBackend(once));
    EXPECT_TRUE(once.readAll().startsWith("HTTP/1.1 404")) << "answered, then closed";

    WireSocket anonymous(impatient.Port(), "/realtime");
    EXPECT_TRUE(anonymous.Ask({{"op", "get"}, {"path", "eventList"}}).is_object()) << "refused, but open";
    Pump([later = QDeadlineTimer(500ms)] { return later.hasExpired(); });
    EXPECT_TRUE(anonymous.Ask({{"op", "get"}, {"path", "eventList"}}).is_null()) << "closed for not signing in";
}

TEST_F(Backend, ChatCarriesMessagesWithinAChannelUnderTheSendersOwnId) {
    const WireClient other = NewPlayer("second-device");
    OpenChannel(Parts().Chat, "duel");
    WireSocket first(_player.Port, "/chat");
    std::optional<WireSocket> second(std::in_place, _player.Port, "/chat");
    Json impostor = ChatSignIn(other);
    impostor["username"] = _player.Id;
    EXPECT_EQ(second->Ask(impostor)["code"], 2002);
    first.Ask(ChatSignIn(_player));
    second->Ask(ChatSignIn(other));

    const Json publish{{"op", "publish"}, {"channel", "duel"}, {"message", "¡Gol!"}, {"sender", _player.Id}};
    first.Ask({{"op", "subscribe"}, {"channel", "duel"}});
    EXPECT_EQ(second->Ask(publish)["code"], 2003);
    second->Ask({{"op", "subscribe"}, {"channel", "duel"}});
    second->Ask(publish);
    Parts().Chat.Publish("elsewhere", "someone", "unheard");

    const Json heard{{"op", "message"}, {"channel", "duel"}, {"sender", other.Id}, {"message", "¡Gol!"}};
    EXPECT_EQ(second->Pushed(), std::vector<Json>(1, heard));
    EXPECT_EQ(Json(Members(first.Pushed(), "op")).dump(), R"(["joined","message"])");

    second.reset();
    std::vector<Json> farewell;
    Pump([&] { return !(farewell = first.Pushed()).empty(); });
    EXPECT_EQ(farewell[0], Json({{"op", "left"}, {"channel", "duel"}, {"user", other.Id}}));
}

} // namespace
} // namespace qd::server
