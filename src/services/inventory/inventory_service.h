#pragma once

#include "domain/cards/inventory_model.h"
#include "services/service_result.h"

namespace qd {

class GameCardCreatorService;
class InventoryServicePreconditions;
class IPersistentBackendConnection;
class IPlayerBackendClient;
class TeamServicePreconditions;

/// Fills `InventoryModel` at each sign-in and refresh, and upgrades cards. Every failure is logged here; a failed
/// refresh is made again once the backend can be reached again.
class InventoryService : public Owner {
public:
    InventoryService(InventoryModel& inventory, GameCardCreatorService& cards,
                     InventoryServicePreconditions& preconditions, TeamServicePreconditions& teamPreconditions,
                     IHostedBackend& hosted, IPlayerBackendClient& backend,
                     const IPersistentBackendConnection& connection)
        : _inventory(inventory), _cards(cards), _preconditions(preconditions), _teamPreconditions(teamPreconditions),
          _hosted(hosted), _backend(backend), _connection(connection) {}

    void Initialize();

    ServiceTask<> RefreshPlayerInventory();
    /// Changes nothing here: the new level shows after a refresh.
    ServiceTask<> UpgradeCard(GameCardPtr card);
    /// Throws when a card cannot be made, leaving the lists after it as they were.
    ServiceResult<> ProcessPlayerInventoryItems(const std::vector<ItemInstance>& items);

    /// How often the models have been filled from the backend.
    int LoadCount() const { return _loadCount; }

    /// Another player has signed in, and both their data and their inventory are in the models.
    Observable<Unit> PlayerChanged() const { return _playerChanged; }

private:
    void ProcessLogin();
    std::vector<GameCardPtr> CreateCards(const std::vector<ItemInstance>& items) const;

    InventoryModel& _inventory;
    GameCardCreatorService& _cards;
    InventoryServicePreconditions& _preconditions;
    TeamServicePreconditions& _teamPreconditions;
    IHostedBackend& _hosted;
    IPlayerBackendClient& _backend;
    const IPersistentBackendConnection& _connection;
    Owner _refreshAgain;
    std::string _playerId;
    int _loadCount = 0;
    Command<> _playerChanged;
};

} // namespace qd
