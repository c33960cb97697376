#pragma once

#include "platform/runtime/task.h"

namespace qd {

class InventoryService;
class PlayerService;
class StoreService;
struct GuestAccountLinkedModel;

/// Reloads the player after a guest account was linked to a provider's. It belongs to the dashboard's context.
class GuestAccountLinkedController : public Owner {
public:
    GuestAccountLinkedController(GuestAccountLinkedModel& model, PlayerService& players, StoreService& store,
                                 InventoryService& inventory)
        : _model(model), _players(players), _store(store), _inventory(inventory) {}

    void Initialize();

private:
    Task<> HandleGuestAccountLinked();

    GuestAccountLinkedModel& _model;
    PlayerService& _players;
    StoreService& _store;
    InventoryService& _inventory;
};

} // namespace qd
