#include <QProcess>
#include <csignal>
#include <thread>

#include "local_backend/wire_client.h"

namespace qd::server {
namespace {

constexpr int PackPrice = 40;

/// Gives the port of the started program.
std::uint16_t Launch(QProcess& process, const std::filesystem::path& data) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + "/quendrel-backend",
                  {"--data", QString::fromStdString(data)});
    Pump([&] { return process.canReadLine(); });
    return process.readLine().trimmed().split(':').back().toUShort();
}

/// A purchase takes gems, adds a bundle, removes it again and adds a pack: killed anywhere in that, the backend must
/// have done all of it or none, and all of it if it has answered. QD_LONG_RUN=1 makes it a long one.
TEST_F(Backend, Crash) {
    const int kills = qEnvironmentVariableIsSet("QD_LONG_RUN") ? 200 : 8;
    const auto data = _simulation.Folder("backend");
    Parts().Wallet.Add(_player.Id, Currency::GlintGems, 100'000'000);
    const int gemsAtFirst = _player.Balance("GG");
    _backend.reset();

    Random random(7);
    int packs = 0;
    int unanswered = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        QProcess process;
        _player.Port = Launch(process, data);
        _player.SignIn("first-device");
        int answered = packs;
        {
            const std::jthread killer([id = process.processId(), delay = random.Range(0, 150'000)] {
                std::this_thread::sleep_for(std::chrono::microseconds(delay));
                ::kill(static_cast<pid_t>(id), SIGKILL);
            });
            while (_player.Buy("T1Store", "T1_Packs_1", PackPrice).Status == 200) ++answered;
        }
        ASSERT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished());

        Database database(data / "backend.sqlite");
        EXPECT_EQ(database.Scalar<std::string>("PRAGMA integrity_check"), "ok");
        packs = database.Scalar<int>("SELECT sum(uses) FROM items").value_or(0);
        EXPECT_EQ(database.Scalar<int>("SELECT gems FROM wallets"), gemsAtFirst - packs * PackPrice);
        EXPECT_TRUE(packs == answered || packs == answered + 1) << packs << " packs, " << answered << " answers";
        unanswered += packs - answered;
    }
    EXPECT_GT(packs, 0);
    fmt::print("{} kills, {} purchases, {} of them committed but not answered\n", kills, packs, unanswered);
}

/// Its files are its owner's alone. A killed backend never checkpoints, so what it has answered must already be in
/// the database file: a player who deletes the journal files after the kill still finds it there.
TEST_F(Backend, KilledKeepsWhatItAnsweredWithoutItsJournal) {
    const auto data = _simulation.Folder("standalone") / "data";
    QProcess process;
    _player.Port = Launch(process, data);
    _player.SignIn("new-device");
    EXPECT_EQ(_player.Post("/test/refresh-weekly-groups").Status, 404) << "debug operations only with --debug";
    const std::string player = _player.Id;
    const int coins = _player.Balance("GC");
    ASSERT_EQ(_player.Hosted("UpdateUserData", {{"Data", {{"tutorialData", "[1]"}}}}).Status, 200);
    process.kill();
    ASSERT_TRUE(process.waitForFinished());

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(data).permissions(), perms::owner_all);
    for (const char* file : {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm"})
        EXPECT_EQ(std::filesystem::status(data / file).permissions(), perms::owner_read | perms::owner_write) << file;
    for (const char* journal : {"backend.sqlite-wal", "backend.sqlite-shm"}) std::filesystem::remove(data / journal);

    _player.Port = Launch(process, data);
    _player.SignIn("new-device");
    EXPECT_EQ(_player.Id, player);
    EXPECT_EQ(_player.Balance("GC"), coins);
    EXPECT_EQ(_player.Hosted("GetUserData").Body()["Data"], Json({{"tutorialData", "[1]"}}));
    process.kill();
    process.waitForFinished();
}

} // namespace
} // namespace qd::server
