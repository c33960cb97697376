/*
 * Declares the controller that links the play page's model to game entry, navigation and the
 * backend connections. It holds all four by reference, so they must outlive it.
 */
#pragma once

#include "dashboard/play/play_page_model.h"
#include "domain/backend/connections.h"

namespace qd {

class GameEntryService;
struct DashboardNavigationModel;

class PlayPageController : public Owner {
public:
    PlayPageController(PlayPageModel& model, GameEntryService& entry, DashboardNavigationModel& navigation,
                       GameConnectionModel& connections)
        : _model(model), _entry(entry), _navigation(navigation), _connections(connections) {}

    void Initialize();

private:
    void OnPlayEvent(const std::string& eventId);
    void OnEventListConnectionChanged(const EventListConnectionPtr& connection);
    void OnEventListStateChanged(const EventListModel& list);

    PlayPageModel& _model;
    GameEntryService& _entry;
    DashboardNavigationModel& _navigation;
    GameConnectionModel& _connections;
    // A scope of its own, so a change of connection can end the list subscription without ending
    // those made in Initialize.
    const std::shared_ptr<Owner> _eventListSubscription = NewScope();
};

} // namespace qd
