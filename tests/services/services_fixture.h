/*
 * Gives service tests a simulation, a clock that moves only when a test moves it, and empty player
 * and catalog models.
 */
#pragma once

#include <gmock/gmock.h>

#include "domain/containers/catalog_model.h"
#include "domain/content/content_item_creator_service.h"
#include "domain/player/player_model.h"
#include "foundation/time/time_provider.h"
#include "support/simulation.h"

namespace qd {

struct FixedTime final : ITimeProvider {
    DateTime UtcNow() override { return Now; }
    bool IsValid() override { return true; }

    // Tests rely on this very moment: ten hours after midnight, on a date whose parts add up to
    // 2058.
    DateTime Now = std::chrono::sys_days(std::chrono::year(2026) / 12 / 20) + 10h;
};

/// What most services stand on.
struct ServicesTest : testing::Test {
    Simulation Sim;
    FixedTime Clock;
    PlayerModel Player;
    CatalogModel Catalog;
    // Declared before the creator below, which is constructed from it.
    const ContentItemConfigsModel Looks = ContentItemConfigsModel::Load();
    const ContentItemCreatorService ContentItems{Looks};
};

} // namespace qd
