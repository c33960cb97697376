/*
 * Ties each preference to the key it is saved under and to its default. The keys are the saved
 * format: change one, and the value stored under the old key is no longer read.
 */
#include "foundation/preferences/game_preferences_repository.h"

#include "foundation/records/feedback_popup_history.h"

namespace qd {

// Without a third argument the default is `T{}`: false, 0 or an empty string. The history's
// default is a fresh record as JSON, so its text can be parsed.
GamePreferencesRepository::GamePreferencesRepository(IPreferencesRepository& store)
    : CachedTeams(store, "CachedPlayerTeams"), CachedPlayer(store, "CachedPlayer"),
      CachedFansValue(store, "CachedFansValue"), AdsHistory(store, "AdsHistory"), MatchesPlayed(store, "MatchesPlayed"),
      SessionsStarted(store, "SessionsStarted"), PacksOpened(store, "PacksOpened"),
      NotificationsEnabled(store, "NotificationsEnabled"), TutorialFinished(store, "TutorialFinished"),
      FeedbackPopupHistory(store, "FeedbackPopupHistory", ToJsonText(qd::FeedbackPopupHistory())),
      LanguageCode(store, "LanguageCode"), MusicVolume(store, "MusicVolume", 1), SFXVolume(store, "SFXVolume", 1),
      MenuVolume(store, "MenuVolume", 1), LastGameId(store, "LastGameId"),
      LastWeeklyGroupId(store, "LastWeeklyGroupId") {}

} // namespace qd
