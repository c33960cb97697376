/*
 * Fills the debug panel with actions, switches and counters for the dashboard. Initialize adds
 * them group by group, and the actions later work on services and models resolved from the scene's
 * container. Errors from granting a pack or starting an event go to the console.
 */
#include "dashboard/debug/dashboard_debug_controller.h"

#include <fmt/format.h>

#include "app/debug/debug_panel.h"
#include "app/navigation/core_navigation_model.h"
#include "backend/hosted/debug_service.h"
#include "domain/backend/backend_clients.h"
#include "domain/config/game_start_configuration.h"
#include "domain/config/tutorial_config.h"
#include "domain/match/match_start_model.h"
#include "domain/player/player_statistics.h"
#include "foundation/widgets/general_popup_model.h"
#include "platform/runtime/console.h"
#include "platform/runtime/container.h"
#include "services/inventory/inventory_service.h"

namespace qd {

// The order of these calls is the order in which the options reach the panel.
void DashboardDebugController::Initialize() {
    AddDashboardOptions();
    AddTutorialOptions();
    AddBackendOptions();
    AddMatchStartOptionsAndStatistics();
}

void DashboardDebugController::AddDashboardOptions() {
    const auto add = [this](std::string name, Action action) { _panel.AddAction(*this, "Dashboard", name, action); };
    auto& debug = _scene.Resolve<DebugService>();
    // Makes an action for one pack. The pack and the type are copied into it, since it runs after
    // this function has returned; the service is kept by reference and must outlive the options.
    const auto grant = [&](DropRevealType pack, CardType type) {
        return [this, &debug, pack, type] { RefreshAfter(debug.GrantLockedDropContainerToThePlayer(pack, type)); };
    };
    add("Grant The First Pack",
        [this, &debug] { RefreshAfter(debug.GrantLockedDropContainerToThePlayer("Onboarding_Pack_A")); });
    add("Grant Standard GK Pack", grant(DropRevealType::StandardPack, CardType::Keeper));
    add("Grant Premium GK Pack", grant(DropRevealType::PremiumPack, CardType::Keeper));
    add("Grant Standard St Pack", grant(DropRevealType::StandardPack, CardType::Striker));
    add("Grant Premium St Pack", grant(DropRevealType::PremiumPack, CardType::Striker));
    add("PopUp", [this] { ShowNextPopup(); });
    add("Reset Pack Opened", [this] { _scene.Resolve<PlayerStatistics>().PacksOpened.Set(0); });
}

void DashboardDebugController::AddTutorialOptions() {
    for (const TutorialMatchConfig& match : _scene.Resolve<TutorialConfig>().Matches) {
        // The id is copied, so the action does not depend on the loop's element.
        _panel.AddAction(*this, "Tutorial", "Start tutorial match (" + match.MatchId + ")", [this, id = match.MatchId] {
            const auto duel = std::make_shared<TutorialDuel>();
            duel->TutorialMatchId = id;
            // The arguments go in before the navigation, because InstallMatchUIContext reads them
            // to choose the widgets. Each run of the action makes a new duel.
            _scene.Resolve<MatchStartModel>().Args.Set(duel);
            _scene.Resolve<CoreNavigationModel>().Navigate.Execute(CoreNavigationTrigger::StartTutorialMatch);
        });
    }
}

void DashboardDebugController::AddBackendOptions() {
    auto& client = _scene.Resolve<IPlayerBackendClient>();
    _panel.AddAction(*this, "Leaderboard", "Join weekly leaderboard group", [&] { client.JoinGroupLeaderboard(); });
    _panel.AddAction(*this, "Leaderboard", "Reset weekly leaderboard", [&] { client.ResetGroupLeaderboard(); });
    _panel.AddAction(*this, "Event", "Start new event", [this] { StartEvent(); });
}

void DashboardDebugController::AddMatchStartOptionsAndStatistics() {
    auto& configuration = _scene.Resolve<GameStartConfiguration>();
    _panel.AddSwitch(*this, "Match start", "Use networking", configuration.UseNetworking);
    const auto add = [this](std::string name, const Property<int>& counter) {
        // Kept by reference and read at each call, so the text gives the count as it is then; the
        // statistics must outlive the option.
        _panel.AddValue(*this, "Player stats:", name, [&counter] { return std::to_string(counter.Value()); });
    };
    const auto& statistics = _scene.Resolve<PlayerStatistics>();
    add("Matches played", statistics.MatchesPlayed);
    add("Sessions started", statistics.SessionsStarted);
    add("Packs opened", statistics.PacksOpened);
    _panel.AddSwitch(*this, "Match start", "Bots enabled", configuration.BotsEnabled);
    _panel.AddNumber(*this, "Match start", "Bot difficulty", configuration.BotDifficulty, 5);
}

// Refreshes the inventory only after a grant that worked, to bring in the new pack; a failed one
// leaves the inventory alone and writes its description to the console.
Task<> DashboardDebugController::RefreshAfter(Task<std::expected<void, QDError>> grant) {
    if (const auto granted = co_await grant) _scene.Resolve<InventoryService>().RefreshPlayerInventory();
    else Console::Write(LogType::Error, granted.error().Description);
}

Task<> DashboardDebugController::StartEvent() {
    const auto started = co_await _scene.Resolve<IEventBackendClient>().TestStartEvent();
    if (!started) Console::Write(LogType::Error, fmt::format("{}", started.error()));
}

void DashboardDebugController::ShowNextPopup() {
    // The counter walks through the popup types from 0 to SendUsFeedback, one a call, and then
    // starts again. This relies on SendUsFeedback being the last type and on values without gaps.
    if (_nextPopup > std::to_underlying(GeneralPopupType::SendUsFeedback)) _nextPopup = 0;
    _scene.Resolve<GeneralPopupModel>().RequestPopup.Execute(static_cast<GeneralPopupType>(_nextPopup++));
}

} // namespace qd
