/*
 * Supplies the play page with events from the current backend connection and passes its play
 * commands on to the game entry service. Each new connection replaces the previous list
 * subscription, and each list is sorted before it reaches the page's model.
 */
#include "dashboard/play/play_page_controller.h"

#include "dashboard/entry/game_entry_service.h"
#include "dashboard/navigation/dashboard_navigation_model.h"

namespace qd {

void PlayPageController::Initialize() {
    _model.PlayDuel.Subscribe(*this, [this] { _entry.RequestGameEntrance(); });
    _model.PlayEvent.Subscribe(*this, &PlayPageController::OnPlayEvent);
    _navigation.IsAt(DashboardNavigationPath::Play).Subscribe(*this, [this](bool isAt) { _model.Active.Set(isAt); });
    _connections.EventListConnection.Subscribe(*this, &PlayPageController::OnEventListConnectionChanged);
}

void PlayPageController::OnPlayEvent(const std::string& eventId) {
    const auto& games = _model.EventGames.Value();
    // The event type is looked up in the current list, so an id that is no longer in it starts
    // nothing.
    const auto game = std::ranges::find(games, eventId, &EventGame::EventId);
    if (game != games.end()) _entry.RequestEventEntrance(eventId, game->EventType);
}

void PlayPageController::OnEventListConnectionChanged(const EventListConnectionPtr& connection) {
    // Released before the null check, so a lost connection also ends the old subscription. The
    // events already in the model stay there.
    _eventListSubscription->Release();
    if (!connection) return;
    connection->EventListState().WhereTrue().Subscribe(
        *_eventListSubscription, [this](const EventListModelPtr& list) { OnEventListStateChanged(*list); });
}

void PlayPageController::OnEventListStateChanged(const EventListModel& list) {
    std::vector<EventGame> games;
    // Inserting behind equal start times keeps the order they came in: starts of 5, 3 and 5 become
    // 3, first 5, second 5.
    for (const EventGame& game : list.Events)
        games.insert(std::ranges::upper_bound(games, game.StartsAt, {}, &EventGame::StartsAt), game);
    _model.EventGames.Set(std::move(games));
}

} // namespace qd
