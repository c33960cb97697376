/*
 * Starts the game on a profile whose database is garbage or cannot be opened, and checks the
 * failure page and the choice made on it. LaunchedGame is the running launch and the driver of its
 * screen in one, so a test presses a button and then reads the choice from the same object. The
 * first test launches three times on one folder, and each block ends its game before the next
 * opens the same files.
 */
#include "composition/launch.h"

#include <fstream>
#include <gtest/gtest.h>

#include "foundation/text/localization.h"
#include "journeys/support/world.h"
#include "platform/engine/application.h"
#include "platform/engine/translations.h"
#include "support/screen.h"

namespace qd {
namespace {

/// The game as `main` starts it, on the built-in backend under its profile.
struct LaunchedGame : Launch, Screen {
    // Launch has to stay the first base: Screen's initializer calls TheGame(), which needs the
    // launch to be built already.
    LaunchedGame(World& world, const std::filesystem::path& profile)
        : Launch(OptionsFor(profile)), Screen(world, TheGame().Root().Resolve<Stage>()) {}

    static GameOptions OptionsFor(const std::filesystem::path& profile) {
        GameOptions options{profile, LoadDefaultEnvironment(), 1};
        options.Environment.BackendRestApiUrl.clear();
        return options;
    }
};

void AllowLaunchErrors(World& world) {
    world.AllowError("The built-in backend cannot start");
    world.AllowError("Gaming services failed to initialize");
}

TEST(Journey, LaunchOnADamagedDatabase) {
    World world;
    AllowLaunchErrors(world);
    const auto profile = world.Folder("damaged");
    std::filesystem::create_directories(profile / "backend");
    // SQLite would take an empty file for a new database, so this one is filled with bytes that
    // lack its header. The temporary stream closes at the end of the statement, before the game
    // opens the file.
    std::ofstream(profile / "backend" / "backend.sqlite") << std::string(4096, 'x');
    {
        SCOPED_TRACE("The game says why, and waits for the player");
        LaunchedGame game(world, profile);
        game.WaitFor("launchFailure");
        EXPECT_TRUE(game.ShowsText(Localization::GetTranslation("launch/damaged")));
        EXPECT_TRUE(game.ShowsText("file is not a database"));
        game.Save("launch_damaged_database", 1s);
        game.Resize(375, 667);
        Translations::SetLanguage("es");
        game.Save("launch_damaged_database_es");
        Translations::SetLanguage("en");
        world.Run(10s);
        EXPECT_TRUE(game.Shows("launchFailure"));
        game.Press("tryAgain");
        EXPECT_EQ(game.Choice(), LaunchChoice::TryAgain);
        EXPECT_TRUE(game.TheGame().Root().Resolve<Application>().IsQuitting());
    }
    {
        SCOPED_TRACE("Only when asked is the database set aside");
        LaunchedGame game(world, profile);
        game.WaitFor("launchFailure");
        game.Press("startAfresh");
        EXPECT_EQ(game.Choice(), LaunchChoice::StartAfresh);
    }
    // The choice is only reported: the file stays in its place until SetDatabaseAside is called.
    EXPECT_TRUE(std::filesystem::exists(profile / "backend" / "backend.sqlite"));
    Launch::SetDatabaseAside(profile);
    {
        SCOPED_TRACE("Afresh, with the damaged file kept aside");
        LaunchedGame game(world, profile);
        game.WaitFor("termsOfUse");
        EXPECT_FALSE(game.Shows("launchFailure"));
        // No button was pressed in this launch, so Quit is also the answer when no choice was
        // made.
        EXPECT_EQ(game.Choice(), LaunchChoice::Quit);
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(profile / "backend"))
            aside += entry.path().filename().string().starts_with("backend.damaged-");
        // Exactly one: the damaged file was kept, and the third launch put no second one aside.
        EXPECT_EQ(aside, 1);
    }
}

TEST(Journey, LaunchOnAProfileItCannotWrite) {
    World world;
    AllowLaunchErrors(world);
    const auto profile = world.Folder("unwritable");
    // The database's place is taken by a folder, which no one can open as a file.
    std::filesystem::create_directories(profile / "backend" / "backend.sqlite");
    LaunchedGame game(world, profile);
    game.WaitFor("launchFailure");
    EXPECT_TRUE(game.ShowsText(Localization::GetTranslation("launch/readOnly")));
    EXPECT_FALSE(game.CanPress("startAfresh"));
    game.Save("launch_unwritable_profile");
    game.Resize(375, 667);
    Translations::SetLanguage("es");
    // The expected text is looked up after the change of language, so the page must have been
    // retranslated while it was open.
    EXPECT_TRUE(game.ShowsText(Localization::GetTranslation("launch/readOnly")));
    game.Save("launch_unwritable_profile_es");
    game.Press("quit");
    EXPECT_EQ(game.Choice(), LaunchChoice::Quit);
    EXPECT_TRUE(game.TheGame().Root().Resolve<Application>().IsQuitting());
}

} // namespace
} // namespace qd
