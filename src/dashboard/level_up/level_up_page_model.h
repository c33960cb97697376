#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

struct LevelUpPageModel : PageModel {
    Property<int> NextLevel;
    Property<int> SoftCurrencyReward;
    Property<int> EnergyRefill;
    /// The card id of a rewarded card, and the number of its copies.
    Property<std::optional<int>> ItemRewardId;
    Property<std::optional<int>> ItemRewardCount;
};

} // namespace qd
