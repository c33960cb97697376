#include "dashboard/profile/player_profile_popup_controller.h"

#include "foundation/logging/logger.h"
#include "foundation/records/open_profile_request.h"
#include "foundation/text/formatting.h"
#include "platform/runtime/json.h"
#include "platform/runtime/message_broker.h"
#include "platform/services/hosted/hosted_backend.h"
#include "services/player/player_data_creator.h"

namespace qd {

void PlayerProfilePopupController::Initialize() {
    _messages.Receive<OpenProfileRequest>().Subscribe(*this, &PlayerProfilePopupController::OnOpenProfileRequest);
}

void PlayerProfilePopupController::OnOpenProfileRequest(const OpenProfileRequest& request) {
    // A late answer about the player asked for before would overwrite this player's profile.
    _request.Release();
    _model.Active.Set(true);
    _model.PlayerName.Set(request.PlayerName);
    _model.AvatarUrl.Set({});
    _model.Team.Set(nullptr);
    _model.CardsState.Set(UIState::Loading);
    LoadPlayerProfile(_request, request.PlayerId);
    LoadTeam(_request, request.PlayerId);
}

Task<> PlayerProfilePopupController::LoadPlayerProfile(Owner&, std::string playerId) {
    const auto profile = co_await _backend.GetPlayerProfile(playerId);
    if (!profile) co_return Fail(profile.error().Report());
    _model.PlayerName.Set(PlayerNameUtils::GetDisplayName(playerId, profile->DisplayName));
    _model.AvatarUrl.Set(profile->AvatarUrl);
}

Task<> PlayerProfilePopupController::LoadTeam(Owner&, std::string playerId) {
    const std::string key = PlayerDataCreator::TeamPreferencesKey;
    const auto data = co_await _backend.GetUserData(playerId, std::vector(1, key));
    if (!data) Fail(data.error().Report());
    else if (!data->contains(key)) Fail("No team preferences found.");
    else ShowTeam(data->at(key));
}

void PlayerProfilePopupController::ShowTeam(const std::string& teamPreferences) {
    try {
        const std::vector<TeamPtr> teams = FromJsonText<TeamPreferences>(teamPreferences).Teams;
        _model.Team.Set(teams.empty() ? nullptr : teams.front());
        _model.CardsState.Set(teams.empty() ? UIState::Empty : UIState::Idle);
    } catch (const JsonError& error) { // what another player stored must not end the game
        Fail(std::string("Unreadable team preferences: ") + error.what());
    }
}

void PlayerProfilePopupController::Fail(const std::string& report) {
    Logging::GetLog("PlayerProfilePopupController").Error(report);
    _model.CardsState.Set(UIState::Error);
}

} // namespace qd
