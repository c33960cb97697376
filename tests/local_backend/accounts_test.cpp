/*
 * Checks over the wire how the backend keeps accounts: signing in, linking, deleting, and what
 * others may read or write. Further tests cover its database files, configuration, time service
 * and running on its own thread. Most of them start from a player already signed in on
 * "first-device", then restart the backend, move the simulated clock or read the database
 * directly, and ask again to see what has held.
 */
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>
#include <fstream>

#include "local_backend/backend_thread.h"
#include "local_backend/wire_client.h"

namespace qd::server {
namespace {

TEST_F(Backend, ADeviceKeepsItsAccountAndSessionOverARestart) {
    Restart();
    // The player still uses the ticket from before the restart, with no new sign-in, so the
    // session itself must have been stored.
    EXPECT_EQ(_player.Hosted("GetPlayerProfile").Body()["PlayerProfile"]["PlayerId"], _player.Id);

    // A fresh client holds no tokens, so the same id can only come from the device's name.
    WireClient again{_player.Port};
    Json login = again.SignIn("first-device");
    EXPECT_EQ(again.Id, _player.Id);
    EXPECT_EQ(login["NewlyCreated"], false);
    Json& payload = login["InfoResultPayload"];
    // A missing field would read as null, which equals neither an empty object nor an empty array,
    // so these two lines also prove that the fields are sent.
    EXPECT_EQ(payload["UserData"], Json::object());
    EXPECT_EQ(payload["UserInventory"], Json::array());
    EXPECT_EQ(payload["UserVirtualCurrency"].size(), 4);
    EXPECT_EQ(payload["UserVirtualCurrencyRechargeTimes"]["EG"]["SecondsToRecharge"], 360);
    EXPECT_EQ(payload["AccountInfo"]["AndroidDeviceId"], "first-device");
}

TEST_F(Backend, CredentialsAreStoredOnlyAsHashesAndExpire) {
    // The dump covers the tables as text, so a secret kept in clear would be found in whichever
    // column it stood. The device's name counts as one, since it is enough to sign in.
    const std::string stored = DumpTables(Parts().Database).dump();
    for (const std::string& secret : {_player.Ticket, _player.AccessToken, _player.RealtimeToken, {"first-device"}})
        EXPECT_FALSE(stored.contains(secret));

    // Works on a copy, so the player's own tokens stay intact for the steps below. A valid ticket
    // must not pass as an access token.
    WireClient confused = _player;
    confused.AccessToken = _player.Ticket;
    EXPECT_EQ(confused.Post("/v1/groups/join-weekly").Status, 401);

    // An hour ends the access token but not the means to refresh it; thirty more days end that as
    // well.
    _simulation.Skip(1h);
    EXPECT_EQ(_player.Post("/v1/groups/join-weekly").Error(), "E_UNAUTHORIZED");
    _player.RefreshTokens();
    EXPECT_EQ(_player.Post("/v1/groups/join-weekly").Status, 200);
    _simulation.Skip(30 * 24h);
    EXPECT_EQ(_player.Post("/v1/auth/refresh").Status, 401);

    using std::filesystem::perms;
    const auto folder = _simulation.Folder("fresh") / "data";
    // Stays open during the checks, because SQLite removes the WAL file when the last connection
    // closes.
    const Database created(folder / "backend.sqlite");
    EXPECT_EQ(std::filesystem::status(folder).permissions(), perms::owner_all);
    for (const char* file : {"backend.sqlite", "backend.sqlite-wal"})
        EXPECT_EQ(std::filesystem::status(folder / file).permissions(), perms::owner_read | perms::owner_write) << file;
}

TEST_F(Backend, AnAccountOutlivesAKillAndItsLostJournal) {
    // The database file alone, as a killed backend leaves it when its WAL is deleted.
    const auto copy = _simulation.Folder("copy") / "backend.sqlite";
    // The backend is still running, so no checkpoint on closing has moved the player's row from
    // the WAL into this file.
    std::filesystem::copy_file(_simulation.Folder("backend") / "backend.sqlite", copy);
    Database survivor(copy);
    EXPECT_TRUE(survivor.Row("SELECT 1 FROM players WHERE id = ?", _player.Id).has_value());
}

TEST(Database, TellsAFullDiskFromADamagedFile) {
    Simulation simulation;
    // Gives Other also when nothing is thrown, so a use that unexpectedly succeeds cannot pass for
    // Full or Damaged.
    const auto kindOf = [](const std::function<void()>& use) {
        try {
            use();
        } catch (const DatabaseError& error) {
            return error.Problem;
        }
        return DatabaseError::Kind::Other;
    };
    Database full(simulation.Folder("full") / "backend.sqlite");
    // As a disk without room: no page more than it has.
    const int pages = *full.Scalar<int>("PRAGMA page_count");
    full.Execute(fmt::format("PRAGMA max_page_count = {}", pages).c_str());
    EXPECT_EQ(kindOf([&] {
                  // Only the exception ends this loop. The long ids soon fill the room left in the
                  // existing pages, and the number keeps each id distinct, so no insert fails as a
                  // duplicate.
                  for (int player = 0;; ++player)
                      full.Execute("INSERT INTO players (id, created_at) VALUES (?, 0)",
                                   std::string(500, 'a') + std::to_string(player));
              }),
              DatabaseError::Kind::Full);

    const auto damaged = simulation.Folder("damaged") / "backend.sqlite";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the database opens it. It lacks the header of an SQLite file.
    std::ofstream(damaged) << std::string(4096, 'x');
    EXPECT_EQ(kindOf([&] { const Database opened(damaged); }), DatabaseError::Kind::Damaged);
}

TEST_F(Backend, LinkingAndSwitchingAccounts) {
    const Json ada{{"AccessToken", ProviderCredential("Ada")}};
    EXPECT_EQ(_player.Hosted("LoginWithFacebook", ada).Error(), "NotFound");
    EXPECT_EQ(_player.Hosted("LinkFacebook", ada).Error(), "");
    // An account holds one Facebook identity at a time, so a second one conflicts with the first.
    EXPECT_EQ(_player.Hosted("LinkFacebook", {{"AccessToken", ProviderCredential("Bea")}}).Error(), "Conflict");

    const WireClient other = NewPlayer("second-device");
    // An identity that belongs to another account is refused even with ForceLink, unlike the
    // device at the end of this test.
    EXPECT_EQ(other.Hosted("LinkFacebook", {{"AccessToken", ProviderCredential("Ada")}, {"ForceLink", true}})
                  .Body()["ErrorCode"],
              1012);
    // The same name is still free here, because identities are kept apart by provider.
    EXPECT_EQ(other.Hosted("LinkApple", {{"IdentityToken", ProviderCredential("Ada")}}).Error(), "");

    // The second player's client asks, but the credential decides whose account is opened.
    // AppleLinked is false because the Apple identity went to the second account.
    Json login = other.Hosted("LoginWithFacebook", {{"AccessToken", ProviderCredential("Ada")}}).Body();
    EXPECT_EQ(login["PlayFabId"], _player.Id);
    EXPECT_EQ(login["InfoResultPayload"]["AccountInfo"],
              Json({{"FacebookLinked", true}, {"GoogleLinked", false}, {"AppleLinked", false}}));

    // Who knows only the public name, or the name with another secret, signs in as nobody else.
    EXPECT_EQ(other.Hosted("LoginWithFacebook", {{"AccessToken", "local:Ada"}}).Error(), "NotAuthenticated");
    EXPECT_EQ(other.Post("/providers/profile", {{"credential", "local:Ada"}}).Status, 401);
    // CreateAccount lets this login open an account of its own, so the different secret is what
    // must keep it out of the first player's.
    const Json impostor{{"AccessToken", ProviderCredential("Ada", 'e')}, {"CreateAccount", true}};
    EXPECT_NE(other.Hosted("LoginWithFacebook", impostor).Body()["PlayFabId"], _player.Id);

    EXPECT_EQ(_player.Hosted("LinkAndroidDevice", {{"AndroidDeviceId", "second-device"}}).Error(), "AlreadyLinked");
    // ForceLink moves the device from the second account to the first, so signing in with it now
    // gives the first player's id.
    _player.Hosted("LinkAndroidDevice", {{"AndroidDeviceId", "second-device"}, {"ForceLink", true}});
    EXPECT_EQ(NewPlayer("second-device").Id, _player.Id);
}

TEST_F(Backend, DeletingAnAccountLeavesNothingOfIt) {
    // The duel and the group leave traces beyond the player's own row, which the deletion must
    // find too.
    _player.FinishDuel(true);
    _player.Post("/v1/groups/join-weekly");
    EXPECT_EQ(_player.Post("/v1/player/delete").Status, 200);
    EXPECT_FALSE(DumpTables(Parts().Database).dump().contains(_player.Id));
    EXPECT_EQ(_player.Hosted("GetUserData").Status, 401);
    EXPECT_EQ(_player.SignIn("first-device")["NewlyCreated"], true);
}

TEST_F(Backend, OthersSeeOnlyPublicUserDataAndNobodyWritesTheLevel) {
    _player.Hosted("UpdateUserData", {{"Data", {{"teamPreferences", "team"}}}, {"Permission", "Public"}});
    _player.Hosted("UpdateUserData", {{"Data", {{"guideHistory", "guide"}}}});
    // One forbidden key refuses the whole request: "lost" is not stored either, and the next check
    // still reads "guide".
    EXPECT_EQ(_player.Hosted("UpdateUserData", {{"Data", {{"guideHistory", "lost"}, {"levelData", "{}"}}}}).Status,
              403);

    EXPECT_EQ(_player.Hosted("GetUserData", {{"Keys", {"guideHistory"}}}).Body()["Data"],
              Json({{"guideHistory", "guide"}}));
    // Asks without naming keys, so the private guideHistory must be left out by the backend and
    // not by the request.
    EXPECT_EQ(NewPlayer("second-device").Hosted("GetUserData", {{"PlayFabId", _player.Id}}).Body()["Data"],
              Json({{"teamPreferences", "team"}}));
}

TEST_F(Backend, AnAvatarFollowsTheBackendToAnotherPort) {
    const Json picture = _player.Post("/providers/profile", {{"credential", ProviderCredential("Ada")}})
                             .Body()["picture"]["data"]["url"];
    EXPECT_EQ(_player.Hosted("UpdateAvatarUrl", {{"ImageUrl", "file:///etc/passwd"}}).Status, 400);
    EXPECT_EQ(_player.Hosted("UpdateDisplayName", {{"DisplayName", "two\nlines"}}).Status, 400);
    // The address saved here carries the old port, so after the restart the profile can only be
    // right if the backend adapts it to its present address.
    _player.Hosted("UpdateAvatarUrl", {{"ImageUrl", picture}});

    _player.Port = 0;
    Restart();
    _player.Port = _backend->Port();
    const std::string url = _player.Hosted("GetPlayerProfile").Body()["PlayerProfile"]["AvatarUrl"];
    ASSERT_TRUE(url.starts_with(_backend->Url() + "/avatars/"));
    // Cuts off the backend's own address to leave the path, then looks for the signature at the
    // start of a PNG file.
    EXPECT_TRUE(_player.Send("GET", url.substr(_backend->Url().size())).Text.starts_with("\x89PNG"));
}

TEST_F(Backend, ConfigurationCanBeOverriddenAndFetchedByKey) {
    // Written while the backend runs, and served without a restart.
    std::ofstream(_simulation.Folder("backend/config") / "leaderboardConfig.json") << R"({"b": 1, "a": 2})";
    const WireClient anonymous{_player.Port};
    EXPECT_TRUE(anonymous.Post("/services/config").Body().contains("unlockingConfigs"));
    // Names that are unknown or look like paths are left out without failing the request.
    // Comparing the raw text also shows that the file's order, b before a, is kept.
    EXPECT_EQ(anonymous.Post("/services/config", {{"keys", {"leaderboardConfig", "../data/cards", "unknown"}}}).Text,
              R"({"leaderboardConfig":{"b":1,"a":2}})");
}

TEST_F(Backend, TellsItsTimeOverSntp) {
    QByteArray request(48, '\0');
    // Leap indicator 0, version 4, mode 3 for a client; the reply differs only in mode 4 for a
    // server.
    request[0] = 0b00'100'011;
    // The client's transmit time, which a server must send back as the originate time at byte 24.
    // Any eight bytes will do, as they are only compared.
    request.replace(40, 8, "12345678");
    QUdpSocket socket;
    socket.writeDatagram(request, QHostAddress::LocalHost, _backend->Port());
    Pump([&] { return socket.hasPendingDatagrams(); });

    const QByteArray reply = socket.receiveDatagram().data();
    ASSERT_EQ(reply.size(), 48);
    EXPECT_EQ(reply[0], 0b00'100'100);
    EXPECT_EQ(reply.mid(24, 8), "12345678");
    constexpr UnixTime SecondsFrom1900To1970 = 2'208'988'800;
    // The seconds can be compared exactly because the backend reads the same simulated clock as
    // the test.
    EXPECT_EQ(qFromBigEndian<quint32>(reply.data() + 40), UnixNow() + SecondsFrom1900To1970);
}

TEST_F(Backend, RunsOnAThreadOfItsOwnOrSaysWhyNot) {
    const auto folder = _simulation.Folder("threaded");
    // The port is already held by the fixture's backend, so the constructor itself throws.
    EXPECT_THROW(BackendThread({.Port = _backend->Port(), .DataFolder = folder}), std::runtime_error);
    WireClient player;
    {
        const BackendThread backend({.DataFolder = folder});
        player.Port = backend.Port();
        EXPECT_EQ(player.SignIn("device")["NewlyCreated"], true);
    }
    // The backend ended with its scope; status 0 means that no answer came at all.
    EXPECT_EQ(player.Hosted("GetUserData").Status, 0);

    // Listening comes first; what then keeps the services from starting is told to whoever waits for them.
    const auto notAFolder = _simulation.Folder("file") / "backend";
    // A plain file stands where the data folder should be. The port can still be opened, so the
    // constructor succeeds and the error comes out of the wait.
    std::ofstream(notAFolder) << "taken";
    const BackendThread broken({.DataFolder = notAFolder});
    EXPECT_THROW(broken.WaitUntilServing(), std::runtime_error);
}

} // namespace
} // namespace qd::server
