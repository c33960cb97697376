/*
 * Holds the settings of the card upgrade and card assignment guides. Both build on the same base
 * of shared fields and add one flag of their own, and the outer record maps each under its own
 * required key.
 */
#pragma once

#include "platform/runtime/json.h"

namespace qd {

struct GuideConfig {
    struct CardGuide {
        bool DisableGuide = false;
        bool UseNarrator = false;
        /// The card that the guide points at.
        std::string TargetCardPlayFabId;

        void MapJson(JsonMap& map) {
            map("disableGuide", DisableGuide);
            map("useNarrator", UseNarrator);
            map.Required("targetCardPlayFabId", TargetCardPlayFabId);
        }
    };

    struct CardUpgrade : CardGuide {
        bool TriggerGuideEvenWhenPlayerHasUpgradedCardsInInventory = false;

        void MapJson(JsonMap& map) {
            // `MapJson` is not virtual and this one hides the base's, so the shared fields are
            // mapped only through this call.
            CardGuide::MapJson(map);
            map("triggerGuideEvenWhenPlayerHasUpgradedCardsInInventory",
                TriggerGuideEvenWhenPlayerHasUpgradedCardsInInventory);
        }
    };

    struct CardAssignment : CardGuide {
        bool TriggerGuideEvenWhenPlayerUpdatedTeamInThePast = false;

        void MapJson(JsonMap& map) {
            CardGuide::MapJson(map);
            // The key ends in `InPast`, the field in `InThePast`; the JSON has to use the key's
            // spelling.
            map("triggerGuideEvenWhenPlayerUpdatedTeamInPast", TriggerGuideEvenWhenPlayerUpdatedTeamInThePast);
        }
    };

    CardUpgrade CardUpgradeGuideConfig;
    CardAssignment CardAssignmentGuideConfig;

    void MapJson(JsonMap& map) {
        map.Required("cardUpgradeGuideConfig", CardUpgradeGuideConfig);
        map.Required("cardAssignmentGuideConfig", CardAssignmentGuideConfig);
    }
};

} // namespace qd
