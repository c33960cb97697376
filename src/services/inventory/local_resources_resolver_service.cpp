/*
 * Edits gems, cards and containers directly in the models. Cards and removed containers are
 * changed silently first and announced afterwards, so observers see one finished change and not
 * the steps between. Publishing cards also asks for the current team to be published again.
 */
#include "services/inventory/local_resources_resolver_service.h"

#include "domain/cards/card_configurations.h"
#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/inventory_model.h"
#include "domain/containers/drop_containers_model.h"
#include "domain/player/player_model.h"
#include "domain/teams/teams_model.h"
#include "foundation/logging/logger.h"
#include "services/packs/drop_container_creator_service.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("LocalResourcesResolverService");

// Removes the first container with this id and notifies. A list that was never set and an id that
// is not in it both end in the error log, without a notification.
template <class ContainerPtr>
void RemoveOne(Property<std::optional<std::vector<ContainerPtr>>>& containers, std::string instanceId,
               std::string_view kind) {
    auto& list = containers.EditSilently();
    if (list) {
        if (const auto found = std::ranges::find(*list, instanceId, &DropContainer::InstanceId); found != list->end()) {
            // Only one entry goes: if three share the id, two remain.
            list->erase(found);
            return containers.Notify();
        }
    }
    Log.Error("Trying to locally consume {} container {}, but it is not in inventory.", kind, instanceId);
}

} // namespace

void LocalResourcesResolverService::ConsumeGems(int amount) {
    // There is no lower bound here, so the amount must be one that the player holds: 50 less 20
    // leaves 30.
    _player.Gems.ForceSet(_player.Gems.Value() - amount);
}

// Items that the card catalogue does not know are skipped. Passing false holds back the
// announcement, so a drop with five cards publishes once and not five times.
void LocalResourcesResolverService::UpdateGameCardsFromDrop(const Drop& drop) {
    for (const DropItem& item : drop.Items)
        if (const auto* const card = _catalogue.GameCardConfigurationByPlayFabId(item.ItemId))
            UpdateGameCardLocally(card->CardId, item.Count, false);
    PublishCards();
}

// An owned card gains the quantity; otherwise a new card is created with it, and nothing is added
// if that yields null. A caller that passes false has to publish afterwards, or the silent edit
// stays unannounced.
void LocalResourcesResolverService::UpdateGameCardLocally(int cardId, int quantity, bool publishGameCardsAfterUpdate) {
    if (const GameCardPtr owned = _inventory.GetGameCard(cardId)) owned->IncreaseQuantity(quantity);
    else if (GameCardPtr card = _cards.CreateOwnedCardLocally(cardId, quantity))
        _inventory.GameCards.EditSilently().push_back(std::move(card));
    if (publishGameCardsAfterUpdate) PublishCards();
}

void LocalResourcesResolverService::AddOpenReadyContainer(const std::string& playFabId, int quantity) {
    AddOpenReadyContainers(_creator.CreateOpenReadyContainerLocally(playFabId, quantity));
}

void LocalResourcesResolverService::AddOpenReadyContainers(const std::vector<OpenReadyContainerPtr>& containers) {
    if (!containers.empty()) _containers.AddOpenReadyContainers(containers);
}

// The container's runtime type picks the list to search; whatever is not a `LockableContainer` is
// looked for among the open-ready ones.
void LocalResourcesResolverService::ConsumeDropContainer(const DropContainer& container) {
    if (dynamic_cast<const LockableContainer*>(&container))
        RemoveOne(_containers.LockAbleContainers, container.InstanceId, "lockable");
    else RemoveOne(_containers.OpenReadyContainers, container.InstanceId, "openReady");
}

// Cards go first, so the team is requested only after they have been published.
void LocalResourcesResolverService::PublishCards() {
    _inventory.PublishGameCards();
    _teams.RequestCurrentTeamPublish.Execute();
}

} // namespace qd
