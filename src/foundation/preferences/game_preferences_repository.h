#pragma once

#include "foundation/preferences/preference.h"

namespace qd {

/// Everything the game keeps on the device. Nothing here is cleared on sign-out.
struct GamePreferencesRepository {
    explicit GamePreferencesRepository(IPreferencesRepository& store);

    /// Not empty once a player has signed in on this device.
    StringPreference CachedPlayer;
    /// The count that the fans panel showed last.
    IntPreference CachedFansValue;
    IntPreference MatchesPlayed;
    IntPreference SessionsStarted;
    IntPreference PacksOpened;
    BooleanPreference NotificationsEnabled;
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
