#pragma once

#include "domain/containers/drop.h"
#include "domain/containers/drop_container.h"

namespace qd {

class DropContainerCreatorService;
class GameCardCreatorService;
struct CardConfigurations;
struct DropContainersModel;
struct InventoryModel;
struct PlayerModel;
struct TeamsModel;

/// Applies to the models what the backend has already done, in place of fetching it again.
class LocalResourcesResolverService {
public:
    LocalResourcesResolverService(PlayerModel& player, InventoryModel& inventory, DropContainersModel& containers,
                                  TeamsModel& teams, const CardConfigurations& catalogue,
                                  const GameCardCreatorService& cards, const DropContainerCreatorService& creator)
        : _player(player), _inventory(inventory), _containers(containers), _teams(teams), _catalogue(catalogue),
          _cards(cards), _creator(creator) {}

    void ConsumeGems(int amount);
    /// The drop's currencies are left to the caller.
    void UpdateGameCardsFromDrop(const Drop& drop);
    void UpdateGameCardLocally(int cardId, int quantity, bool publishGameCardsAfterUpdate);
    /// Nothing when the catalog cannot make that container.
    void AddOpenReadyContainer(const std::string& playFabId, int quantity);
    void AddOpenReadyContainers(const std::vector<OpenReadyContainerPtr>& containers);
    /// Of a stack, one goes.
    void ConsumeDropContainer(const DropContainer& container);

private:
    void PublishCards();

    PlayerModel& _player;
    InventoryModel& _inventory;
    DropContainersModel& _containers;
    TeamsModel& _teams;
    const CardConfigurations& _catalogue;
    const GameCardCreatorService& _cards;
    const DropContainerCreatorService& _creator;
};

} // namespace qd
