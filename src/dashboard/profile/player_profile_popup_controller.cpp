/*
 * Opens the profile popup for a requested player and fills it from two separate backend calls, one
 * for the name and avatar and one for the team. The name that came with the request shows until
 * the profile arrives. Both calls are started under one request scope, which the next request
 * releases. A failure of either is logged and puts the cards into the error state.
 */
#include "dashboard/profile/player_profile_popup_controller.h"

#include "foundation/records/open_profile_request.h"
#include "foundation/text/formatting.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json.h"
#include "platform/runtime/message_broker.h"
#include "platform/services/hosted/hosted_backend.h"
#include "services/player/player_data_creator.h"

namespace qd {

void PlayerProfilePopupController::Initialize() {
    _messages.Receive<OpenProfileRequest>().Subscribe(*this, &PlayerProfilePopupController::OnOpenProfileRequest);
    _model.CardsState.Set(UIState::Empty);
}

void PlayerProfilePopupController::OnOpenProfileRequest(const OpenProfileRequest& request) {
    // A late answer about the player asked for before would overwrite this player's profile.
    _request.Release();
    _model.Active.Set(true);
    _model.PlayerName.Set(request.PlayerName);
    // The new avatar comes only with the profile, so without this the previous player's picture
    // would stay until then.
    _model.AvatarUrl.Set({});
    LoadPlayerProfile(_request, request.PlayerId);
}

void PlayerProfilePopupController::LoadPlayerProfile(Owner& request, const std::string& playerId) {
    ShowProfile(request, playerId);
    _model.CardsState.Set(UIState::Loading);
    LoadTeam(request, playerId);
}

// The id is taken by value, because the coroutine may go on after the caller's request is gone.
Task<> PlayerProfilePopupController::ShowProfile(Owner&, std::string playerId) {
    const auto profile = co_await _backend.GetPlayerProfile(playerId);
    if (!profile) co_return Fail(profile.error().Report());
    _model.PlayerName.Set(PlayerNameUtils::GetDisplayName(playerId, profile->DisplayName));
    _model.AvatarUrl.Set(profile->AvatarUrl);
}

Task<> PlayerProfilePopupController::LoadTeam(Owner&, std::string playerId) {
    const std::string key = PlayerDataCreator::TeamPreferencesKey;
    const auto data = co_await _backend.GetUserData(playerId, std::vector(1, key));
    if (!data) co_return Fail(data.error().Report());
    // Stays empty when the key is missing or its text cannot be parsed; both cases end in the same
    // error below.
    std::optional<TeamPreferences> preferences;
    try {
        if (data->contains(key)) preferences = FromJsonText<TeamPreferences>(data->at(key));
    } catch (const JsonError&) { // what another player stored must not end the game
    }
    // Set even when empty, so the previous player's team does not remain in the model.
    _model.TeamPreferences.Set(preferences);
    if (!preferences) Fail("No team preferences found.");
}

void PlayerProfilePopupController::Fail(const std::string& report) {
    Console::Write(LogType::Error, report);
    _model.CardsState.Set(UIState::Error);
}

} // namespace qd
