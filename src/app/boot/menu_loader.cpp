/*
 * Takes the player from sign-in to the first screen. Each login starts a wait for the remote
 * config and the player's data, and then one navigation trigger is fired; a logout cancels the
 * wait.
 */
#include "app/boot/menu_loader.h"

#include "app/navigation/core_navigation_model.h"
#include "domain/config/tutorial_config.h"
#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "domain/session/user_session_model.h"
#include "foundation/config/remote_config_model.h"

namespace qd {

MenuLoader::MenuLoader(UserDataModel& userData, CoreNavigationModel& navigation, PlayerModel& player,
                       RemoteConfigModel& remoteConfig, MatchStartModel& matchStart, TutorialConfig& tutorial)
    : _userData(userData), _navigation(navigation), _player(player), _remoteConfig(remoteConfig),
      _matchStart(matchStart), _tutorial(tutorial) {}

void MenuLoader::Initialize() {
    _userData.LoggedIn.Subscribe(*this, [this](bool loggedIn) {
        // Comes first for logins and logouts alike: a wait left from the previous sign-in could
        // otherwise still navigate, on top of the new one.
        _signIn->Release();
        if (loggedIn) LeaveSignIn(*_signIn);
        // The next decision must not be taken on the last account's data.
        else _player.PlayerDataLoaded.Set(false);
    });
}

Task<> MenuLoader::LeaveSignIn(Owner& signIn) {
    co_await _remoteConfig.RemoteConfigInitialized.WhereTrue().Wait(signIn);
    // The choice below reads the player's tutorial data and fan count, so it must not run before
    // they are loaded.
    co_await _player.PlayerDataLoaded.WhereTrue().Wait(signIn);
    _navigation.Navigate.Execute(ShouldShowTutorial() ? CoreNavigationTrigger::StartTutorialMatch
                                                      : CoreNavigationTrigger::LoggedIn);
}

// Does more than answer: on true it has also set the match to start, so call it only when about to
// navigate. It is true only if the next match is the very first one; a player whose next match is
// a later tutorial match goes the LoggedIn way.
bool MenuLoader::ShouldShowTutorial() {
    const TutorialMatchConfig* const match = _tutorial.NextMatch(_player.TutorialData.Value(), _player.Fans.Value());
    if (!match || !_tutorial.TutorialEnabled || match->MatchId != _tutorial.FirstMatchId) return false;
    const auto duel = std::make_shared<TutorialDuel>();
    duel->TutorialMatchId = match->MatchId;
    // Set before returning, so the arguments are in place when the caller fires
    // StartTutorialMatch.
    _matchStart.Args.Set(duel);
    return true;
}

} // namespace qd
