/*
 * Checks that preferences set in one run of the game reach preferences.json in the profile folder
 * and are read back in the next. A session pairs a store with the typed values laid over it, and
 * building another on the same application stands for a restart. The tests write through one of
 * these two layers and read through the other, or through a later session.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "foundation/preferences/game_preferences_repository.h"
#include "platform/engine/application.h"
#include "support/simulation.h"

namespace qd {
namespace {

struct Preferences : testing::Test {
    /// One start of the game.
    struct Session {
        // Values refers to Store, so Store has to stay declared first.
        explicit Session(Application& application) : Store(application) {}
        DeviceKeyValuePreferencesRepository Store;
        GamePreferencesRepository Values{Store};
    };

    Simulation simulation;
    Application application{simulation.Folder("profile")};
    const std::filesystem::path file = application.ProfileFolder() / "preferences.json";
};

TEST_F(Preferences, OnlyChangesAreSavedAndOutlastTheRun) {
    Session first(application);
    first.Values.MusicVolume.Set(1);
    // Setting the volume it already has is no change, so not even an empty file appears.
    EXPECT_FALSE(exists(file));
    first.Values.MusicVolume.Set(0.35f);
    first.Values.SFXVolume.Set(0.5f);
    first.Values.CachedPlayer.Set("{\"name\": \"Ñu\"}");
    // These go past the typed values: a flag stored as 5 must read as true, and text under a
    // number's key as 0.
    first.Store.SetIntPreference("NotificationsEnabled", 5);
    first.Store.SetStringPreference("PacksOpened", "of another type");
    using std::filesystem::perms;
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);

    Session second(application);
    EXPECT_EQ(second.Values.MusicVolume.Value(), 0.35f);
    EXPECT_EQ(second.Values.CachedPlayer.Value(), first.Values.CachedPlayer.Value());
    EXPECT_TRUE(second.Values.NotificationsEnabled.Value());
    EXPECT_EQ(second.Values.PacksOpened.Value(), 0);
    second.Values.SFXVolume.Set(0);
    // A stored 0 has to come back as 0 and not be taken for a missing entry.
    EXPECT_EQ(Session(application).Values.SFXVolume.Value(), 0);
}

TEST_F(Preferences, EachValueIsStoredUnderItsKey) {
    Session fresh(application);
    EXPECT_EQ(fresh.Values.CachedTeams.Value(), "");
    EXPECT_EQ(fresh.Values.AdsHistory.Value(), "");
    EXPECT_FALSE(fresh.Values.TutorialFinished.Value());
    EXPECT_EQ(fresh.Values.SessionsStarted.Value(), 0);
    EXPECT_EQ(fresh.Values.MenuVolume.Value(), 1);

    fresh.Values.CachedTeams.Set("[]");
    fresh.Values.AdsHistory.Set("{}");
    fresh.Values.TutorialFinished.Set(true);
    fresh.Values.LastWeeklyGroupId.Set("group");
    // The stored key can differ from the member's name, as here; changing a key would orphan what
    // players have already saved.
    EXPECT_EQ(fresh.Store.GetStringPreference("CachedPlayerTeams", ""), "[]");
    EXPECT_EQ(fresh.Store.GetStringPreference("AdsHistory", ""), "{}");
    EXPECT_EQ(fresh.Store.GetIntPreference("TutorialFinished", 0), 1);
    EXPECT_EQ(fresh.Store.GetStringPreference("LastWeeklyGroupId", ""), "group");
}

TEST_F(Preferences, ADamagedFileIsSetAside) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // session reads it. It breaks off inside its second key, and the complete first entry is not
    // rescued: SessionsStarted reads 0, not 4.
    std::ofstream(file) << "{\"SessionsStarted\": 4, \"Cach";
    EXPECT_EQ(Session(application).Values.SessionsStarted.Value(), 0);
    EXPECT_EQ(simulation.CountMessages("damaged"), 1);
    EXPECT_TRUE(exists(application.ProfileFolder() / "preferences.json.damaged"));
}

} // namespace
} // namespace qd
