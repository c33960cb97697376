/*
 * Checks that a loaded drop with one unknown card still opens the reveal and shows the card that
 * is known. Setting LoadedDrop starts the controller, and the test reads what it put in the page
 * model. The test runs once with the progress animation and once without.
 */
#include <gtest/gtest.h>

#include "dashboard/reveal/drop_reveal_page_controller.h"
#include "domain/config/config_records.h"
#include "domain/player/player_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "support/player_cards.h"
#include "support/simulation.h"

namespace qd {
namespace {

struct DropReveal : testing::TestWithParam<bool>, PlayerCards {
    DropReveal() {
        // Set before Initialize, so that the controller starts with the parameter in place.
        config.ApplyProgressAnimation = GetParam();
        controller.Initialize();
    }

    Simulation time;
    ProgressAnimationConfig config;
    DropRevealModel reveal;
    DropRevealPageModel page;
    OverlayLoadingModel overlay;
    PlayerModel player;
    DropRevealPageController controller{reveal, page, overlay, player, Creator, Getter, config};
};

TEST_P(DropReveal, LeavesOutACardThatTheCatalogueDoesNotKnow) {
    time.AllowError("Unable to find GameCardConfiguration");
    const std::string known = Cards.Strikers.at(0).PlayfabId;
    reveal.LoadedDrop.Set(Drop{.Items = {{"no_such_card", 1}, {known, 2}}});
    ASSERT_TRUE(page.Active.Value()) << "the reveal still opens";
    // These sizes are asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(page.CardsForCardStack.Value().size(), 1u);
    ASSERT_EQ(page.CardsForSummary.Value().size(), 1u);
    EXPECT_NE(page.CardsForCardStack.Value().front(), nullptr);
    EXPECT_NE(page.CardsForSummary.Value().front(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutProgressAnimation, DropReveal, testing::Bool());

} // namespace
} // namespace qd
