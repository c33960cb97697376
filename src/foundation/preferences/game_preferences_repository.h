#pragma once

#include "foundation/preferences/preference.h"

namespace qd {

/// Everything the game keeps on the device. Nothing here is cleared on sign-out.
struct GamePreferencesRepository {
    explicit GamePreferencesRepository(IPreferencesRepository& store);

    /// The JSON of a `qd::TeamPreferences`, in place of a line-up that the backend does not hold. Nothing in the game
    /// writes it.
    StringPreference CachedTeams;
    /// Not empty once a player has signed in on this device.
    StringPreference CachedPlayer;
    /// The count that the fans panel showed last.
    IntPreference CachedFansValue;
    /// Nothing in the game reads or writes it.
    StringPreference AdsHistory;
    IntPreference MatchesPlayed;
    IntPreference SessionsStarted;
    IntPreference PacksOpened;
    BooleanPreference NotificationsEnabled;
    /// Nothing in the game reads or writes it.
    BooleanPreference TutorialFinished;
    /// The JSON of a `qd::FeedbackPopupHistory`.
    StringPreference FeedbackPopupHistory;
    StringPreference LanguageCode;
    FloatPreference MusicVolume;
    FloatPreference SFXVolume;
    FloatPreference MenuVolume;
    StringPreference LastGameId;
    StringPreference LastWeeklyGroupId;
};

} // namespace qd
