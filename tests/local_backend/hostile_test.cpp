#include <QTcpSocket>

#include "local_backend/net/router.h"
#include "local_backend/wire_client.h"

namespace qd::server {
namespace {

/// What the stand-in for the phone's store gives for a purchase; empty when it refuses.
std::string IssueReceipt(const WireClient& client, const std::string& player, const std::string& item) {
    return client.Post("/billing/purchase", {{"productId", item}, {"accountId", player}}).Body().value("receipt", "");
}

/// Holds every member that some route reads, with the victim's own items where one is named.
Json PlausibleBody(const WireClient& victim) {
    const Json pack = victim.Item("Onboarding_Pack_A");
    Json body = Json::parse(R"({
        "AndroidDeviceId": "x", "DeviceId": "x", "AccessToken": "local:Eve", "ServerAuthCode": "local:Eve",
        "IdentityToken": "local:Eve", "CreateAccount": true, "ForceLink": true, "credential": "local:Eve",
        "DisplayName": "Eve", "ImageUrl": "http://localhost/a.png", "Keys": ["secret"], "keys": ["adsConfig"],
        "Data": {"secret": "overwritten"}, "Permission": "Public", "StoreId": "MainStore", "ItemId": "Coins_1",
        "VirtualCurrency": "GG", "Price": 20, "StatisticName": "fans_weekly", "MaxResultsCount": 3,
        "winner": true, "goals": 1, "shouldDropContainer": true, "unlockPrice": 1, "level": 2,
        "cardNextLevel": 1, "upgradePrice": 10, "consumeCards": 0, "xpGain": 4, "FunctionName": "StartUnlockingChest",
        "eventId": "unknown", "strikerCards": [{"id": 101, "level": 1}, {"id": 102, "level": 1}, {"id": 103, "level": 1}],
        "FunctionParameter": {"EnergyAmount": 12, "Quantity": 1, "CatalogItemPlayFabId": "Striker_101",
            "TotalPriceInGems": 5, "RewardId": "T1Reward1", "CurrencyReward": "GC", "CurrencyAmount": 150,
            "DropContainerPlayFabId": "T1_StandardPack"}})");
    body.update({{"PlayFabId", victim.Id},
                 {"containerId", pack["ItemId"]},
                 {"containerInstanceId", pack["ItemInstanceId"]},
                 {"cardInstanceId", victim.Item("Striker_101")["ItemInstanceId"]},
                 {"itemInstanceId", victim.Item(ItemId::EventReward)["ItemInstanceId"]},
                 {"productId", "Gems_1"},
                 {"accountId", victim.Id},
                 {"Receipt", IssueReceipt(victim, victim.Id, "Gems_1")}});
    body["FunctionParameter"].update(
        {{"ItemInstanceId", pack["ItemInstanceId"]}, {"UnlockDateTime", FormatDateTime(Time::UtcNow() + 5s)}});
    return body;
}

void MutateMembers(Json& object, Random& random) {
    static const Json odd = Json::parse(R"([null, true, -1, 0, 2147483647, 2147483648, 18446744073709551615, 1.5, 1e300,
        "", "'; DROP TABLE players; --", "../../data/cards.json", "a\u0000b", "local:", "9999-99-99 99:99:99", [], [[]], [1], {}])");
    for (Json& member : object) {
        if (random.Value() < 0.3f) member = random.Value() < 0.1f ? Json(std::string(3000, 'x')) : random.Pick(odd);
        else if (member.is_object()) MutateMembers(member, random);
    }
}

/// Wrong members, and now and then wrong bytes as well.
std::string Mutated(Json body, Random& random) {
    MutateMembers(body, random);
    std::string text = body.dump();
    const int at = random.Range(1, static_cast<int>(text.size()));
    if (const float lot = random.Value(); lot < 0.1f) text.resize(at);
    else if (lot < 0.2f) text[at] = static_cast<char>(random.Range(0, 256));
    return text;
}

class Attack {
public:
    Attack(LocalBackend& backend, const WireClient& victim)
        : _backend(backend), _victim(victim), _body(PlausibleBody(victim)) {}

    void WithoutCredentials() {
        const Json before = Tables();
        const WireClient nobody{_victim.Port};
        const WireClient forger{_victim.Port, {}, _victim.AccessToken, _victim.RealtimeToken};
        for (const auto& route : _backend.Routes().Routes()) {
            if (route.Needs == Credential::None) continue;
            for (const WireClient& client : {nobody, forger})
                EXPECT_EQ(Send(client, route, _body.dump()).Status, 401) << route.Path;
        }
        EXPECT_EQ(Tables(), before);
    }

    void WithBrokenBodies() {
        std::string wide = "{";
        for (int key = 0; key < 30'000; ++key) wide += fmt::format(R"("{}":0,)", key);
        const std::vector<std::pair<std::string, int>> bodies{{"[]", 400},
                                                              {"{\"a\": \"\xff\"}", 400},
                                                              {std::string(100'000, '['), 400},
                                                              {wide + R"("":0})", 400},
                                                              {std::string(600'000, ' ') + "{}", 413}};
        const Json before = Tables();
        for (const auto& route : _backend.Routes().Routes())
            for (const auto& [body, status] : bodies)
                EXPECT_EQ(Send(_victim, route, body).Status, status) << route.Path;
        EXPECT_EQ(Tables(), before);
    }

    void WithBrokenHttp() {
        for (const char* path :
             {"/clips/../data/cards.json", "/clips/%2e%2e/data/cards.json", "/avatars/..%2f..%2fdata/cards.json",
              "/clips//etc/passwd", "/avatars/", "/clips/%00", "/data/cards.json", "/v1/unknown"})
            EXPECT_EQ(_victim.Send("GET", path).Status, 404) << path;
        for (const char* bytes : {"\x01\x02\x03\r\n\r\n", "POST\r\n\r\n", "GET / SMTP\r\n\r\n",
                                  "POST / HTTP/1.1\r\nContent-Length: -5\r\n\r\nbody"})
            EXPECT_NE(Exchange(_victim.Port, bytes).Status, 200) << bytes;
        for (const char* framing :
             {"Content-Length: 99999999999\r\n\r\n", "Transfer-Encoding: chunked\r\n\r\n7fffffff\r\n"})
            EXPECT_EQ(Exchange(_victim.Port, "POST / HTTP/1.1\r\n" + (framing + std::string(600'000, ' '))).Status,
                      413);
        EXPECT_EQ(Exchange(_victim.Port, "GET / HTTP/1.1\r\nA: " + std::string(600'000, 'a')).Status, 413);
        EXPECT_EQ(
            Exchange(_victim.Port, "GET /unknown HTTP/1.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n").Status,
            404);
    }

    /// Only a receipt that the store issued to the player for the item is redeemed, and only once.
    void WithReceipts() {
        WireClient other{_victim.Port};
        other.SignIn("other");
        const std::string own = IssueReceipt(_victim, _victim.Id, "Gems_1");
        const std::string others = IssueReceipt(other, other.Id, "Gems_1");
        EXPECT_EQ(IssueReceipt(_victim, _victim.Id, "Coins_1"), "") << "no real-money item";
        EXPECT_EQ(IssueReceipt(_victim, "unknown", "Gems_1"), "") << "no player";

        const struct {
            const char* Case;
            std::string Receipt;
            const char* Item;
            const char* Error;
        } refused[]{
            {"forged", std::string(48, 'A'), "Gems_1", "Forbidden"},
            {"empty", "", "Gems_1", "InvalidRequest"},
            {"another player's", others, "Gems_1", "Forbidden"},
            {"for another item", own, "Gems_5", "Forbidden"},
            {"in lower case", QString::fromStdString(own).toLower().toStdString(), "Gems_1", "Forbidden"},
        };
        const Json before = Tables();
        for (const auto& attempt : refused)
            EXPECT_EQ(Redeem(_victim, attempt.Receipt, attempt.Item).Error(), attempt.Error) << attempt.Case;
        EXPECT_EQ(Tables(), before);

        const int gems = _victim.Balance("GG");
        EXPECT_EQ(Redeem(_victim, own, "Gems_1").Error(), "");
        EXPECT_EQ(_victim.Balance("GG"), gems + 80);
        EXPECT_EQ(Redeem(_victim, own, "Gems_1").Error(), "Conflict") << "reused";
        EXPECT_EQ(_victim.Balance("GG"), gems + 80);
        EXPECT_EQ(Redeem(other, others, "Gems_1").Error(), "") << "the other player's own receipt";
    }

    /// The attacker may change their own account, but only with a request that succeeds, and never the victim's.
    void AsAnotherPlayer(int round) {
        static const std::vector<std::string> functions{"StartUnlockingChest", "UpdateUnlockTime",
                                                        "GrantPlayerEnergy",   "PurchaseStoreCard",
                                                        "ClaimCampaignReward", "GrantPlayerDropContainer"};
        _body["FunctionName"] = functions[round % functions.size()];
        const Json victimBefore = VictimsState();
        WireClient attacker{_victim.Port};
        attacker.SignIn("attacker");
        for (const auto& route : _backend.Routes().Routes()) {
            const Json before = Tables();
            const std::string body = round == 0 ? _body.dump() : Mutated(_body, _random);
            const Reply reply = Send(attacker, route, body);
            SCOPED_TRACE(route.Path + ' ' + body);
            ASSERT_TRUE(reply.Status >= 200 && reply.Status < 500) << reply.Status;
            EXPECT_FALSE(reply.Text.contains("confidential"));
            if (!reply.Error().empty()) EXPECT_EQ(Tables(), before);
            if (route.Path == "/v1/player/delete") attacker.SignIn("attacker");
        }
        EXPECT_EQ(VictimsState(), victimBefore);
    }

    void OnSockets(int rounds) {
        WireClient attacker{_victim.Port};
        attacker.SignIn("attacker");
        const std::string node = "players/" + _victim.Id;
        const Json secret{{"gameId", "confidential"}};
        _backend.Parts().Realtime.Set(node, secret);
        const std::map<std::string, Json> tokens{{"/realtime", attacker.RealtimeToken},
                                                 {"/chat", attacker.Hosted("GetChatToken").Body()["Token"]}};
        for (const auto& [path, token] : tokens) {
            WireSocket stranger(_victim.Port, path);
            WireSocket member(_victim.Port, path);
            member.Ask({{"op", "auth"}, {"token", token}});
            for (const char* operation :
                 {"auth", "get", "listen", "unlisten", "update", "subscribe", "publish", "unsubscribe"}) {
                const Json request{{"id", 1},
                                   {"op", operation},
                                   {"token", _victim.Ticket},
                                   {"path", node},
                                   {"values", {{"/input/sectorId", 3}}},
                                   {"channel", "duel"},
                                   {"message", "hello"}};
                EXPECT_EQ(stranger.Ask(request)["code"], 2002) << operation;
                for (int round = 0; round < rounds; ++round) {
                    const Json reply =
                        member.AskText(round == 0 ? request.dump() : Mutated(request, _random).substr(0, 5000));
                    ASSERT_TRUE(reply.is_object());
                    EXPECT_FALSE(reply.dump().contains("confidential"));
                }
            }
            EXPECT_FALSE(Json(member.Pushed()).dump().contains("confidential"));
            EXPECT_EQ(member.AskText(std::string(100'000, ' ')), nullptr);
        }
        EXPECT_EQ(_backend.Parts().Realtime.Get(node), secret);
    }

    /// Results the backend did not see, teams the player does not own, and floods of messages, listens and connections.
    void WithFloods(int messages) {
        WireClient attacker{_victim.Port};
        attacker.SignIn("flooder");
        const Json claimedWin{{"winner", true}, {"goals", 9}, {"fans", 0}, {"shouldDropContainer", true}};
        for (int duel = 0; duel < 5; ++duel) attacker.Post("/v1/games/finish", claimedWin);
        EXPECT_EQ(attacker.Post("/v1/games/finish", claimedWin).Error(), "E_FORBIDDEN") << "only the tutorial's two";
        const Json stranger{{"id", 108}, {"level", 5}};
        EXPECT_EQ(attacker
                      .Post("/v1/games/start", {{"keeperCard", {{"id", 0}, {"level", 5}}},
                                                {"strikerCards", {stranger, stranger, stranger}},
                                                {"maximumMatchmakingTimeSeconds", 0}})
                      .Error(),
                  "E_FORBIDDEN");

        OpenChannel(_backend.Parts().Chat, "flooded");
        WireSocket flooder(_victim.Port, "/chat");
        WireSocket victim(_victim.Port, "/chat");
        flooder.Ask({{"op", "auth"}, {"token", attacker.Hosted("GetChatToken").Body()["Token"]}});
        victim.Ask({{"op", "auth"}, {"token", _victim.Hosted("GetChatToken").Body()["Token"]}});
        victim.Ask({{"op", "subscribe"}, {"channel", "flooded"}});
        flooder.Ask({{"op", "subscribe"}, {"channel", "flooded"}});
        int refused = 0;
        for (int message = 0; message < messages; ++message)
            refused += flooder.Ask({{"op", "publish"}, {"channel", "flooded"}, {"message", "spam"}})["ok"] == false;
        EXPECT_EQ(refused, messages - 3);
        const std::vector<Json> heard = victim.Pushed();
        EXPECT_EQ(std::ranges::count(heard, "message", [](const Json& each) { return each["op"]; }), 3);

        WireSocket listener(_victim.Port, "/realtime");
        listener.Ask({{"op", "auth"}, {"token", attacker.RealtimeToken}});
        for (int spelling = 0; spelling < messages; ++spelling)
            listener.Ask({{"op", "listen"}, {"path", std::string(spelling % 50 + 1, '/') + "eventList"}});
        listener.Pushed();
        _backend.Parts().Realtime.Set("eventList/flood", 1);
        EXPECT_EQ(listener.Pushed().size(), 1u) << "one node, however it is spelt";

        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int connection = 0; connection < 400; ++connection) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QHostAddress::LocalHost, _victim.Port);
        }
        Pump([&] {
            return std::ranges::all_of(
                idle, [](const auto& socket) { return socket->state() != QAbstractSocket::ConnectingState; });
        });
        EXPECT_EQ(_victim.Hosted("GetPlayerProfile").Error(), "") << "a crowd of idle connections gives way";
    }

private:
    static Reply Redeem(const WireClient& client, const std::string& receipt, const std::string& item) {
        return client.Hosted("RedeemReceipt", {{"Receipt", receipt}, {"ItemId", item}});
    }

    static Reply Send(const WireClient& client, const Router::Route& route, const std::string& body) {
        return client.Send(route.Verb == Method::Get ? "GET" : "POST", route.Path, body);
    }

    Json Tables() { return DumpTables(_backend.Parts().Database); }

    Json VictimsState() const {
        Json state;
        for (const char* operation : {"GetUserInventory", "GetUserData", "GetPlayerProfile"})
            state[operation] = _victim.Hosted(operation).Body();
        return state;
    }

    LocalBackend& _backend;
    const WireClient& _victim;
    Json _body;
    Random _random{11};
};

/// QD_LONG_RUN=1 makes it a long one.
TEST_F(Backend, Hostile) {
    const int rounds = qEnvironmentVariableIsSet("QD_LONG_RUN") ? 200 : 6;
    _player.FinishDuel(true);
    _player.Hosted("UpdateUserData", {{"Data", {{"secret", "confidential"}}}});
    Parts().Inventory.Grant(_player.Id, "Striker_101");
    Parts().Tickets.GrantEventTicket(_player.Id, "Event", 1, 100, {{"GC", 500}});

    Attack attack(*_backend, _player);
    attack.WithoutCredentials();
    attack.WithBrokenBodies();
    attack.WithBrokenHttp();
    attack.WithReceipts();
    for (int round = 0; round < rounds && !HasFailure(); ++round) attack.AsAnotherPlayer(round);
    attack.OnSockets(rounds * 4);
    attack.WithFloods(qEnvironmentVariableIsSet("QD_LONG_RUN") ? 20'000 : 2'000);
}

} // namespace
} // namespace qd::server
