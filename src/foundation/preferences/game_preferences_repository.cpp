#include "foundation/preferences/game_preferences_repository.h"

#include "foundation/records/feedback_popup_history.h"

namespace qd {

GamePreferencesRepository::GamePreferencesRepository(IPreferencesRepository& store)
    : CachedPlayer(store, "CachedPlayer"), CachedFansValue(store, "CachedFansValue"),
      MatchesPlayed(store, "MatchesPlayed"), SessionsStarted(store, "SessionsStarted"),
      PacksOpened(store, "PacksOpened"), NotificationsEnabled(store, "NotificationsEnabled"),
      FeedbackPopupHistory(store, "FeedbackPopupHistory", ToJsonText(qd::FeedbackPopupHistory())),
      LanguageCode(store, "LanguageCode"), MusicVolume(store, "MusicVolume", 1), SFXVolume(store, "SFXVolume", 1),
      MenuVolume(store, "MenuVolume", 1), LastGameId(store, "LastGameId"),
      LastWeeklyGroupId(store, "LastWeeklyGroupId") {}

} // namespace qd
