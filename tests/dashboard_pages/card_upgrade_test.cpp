#include <gtest/gtest.h>

#include "dashboard_pages/card_upgrade/card_upgrade_presenter.h"

namespace qd {
namespace {

TEST(CardUpgradeValue, GrowsFromNearerTheMiddleTheMoreDigitsItHas) {
    const std::pair<int, double> cases[]{{0, 0.9},   {9, 0.9},   {10, 0.75},  {99, 0.75},
                                         {100, 0.7}, {999, 0.7}, {1000, 0.5}, {25000, 0.5}};
    for (const auto& [value, pivot] : cases) EXPECT_EQ(AfterValuePivot(value), pivot) << value;
}

} // namespace
} // namespace qd
