#pragma once

#include "platform/runtime/property.h"
#include "services/store/store_product.h"

namespace qd {

namespace AdPlacements {
inline constexpr const char* EnergyRefill = "ENERGY_REFILL";
inline constexpr const char* PackSpeedUp = "PACK_SPEEDUP";
inline constexpr const char* Store = "IAP_STORE";
} // namespace AdPlacements

struct EnergyAdReward {};

struct UnlockTimeDropAdReward {
    std::string DropContainerInstanceId;
};

struct PurchaseProductAdReward {
    StoreProductPtr StoreProduct;
};

using AdReward = std::variant<EnergyAdReward, UnlockTimeDropAdReward, PurchaseProductAdReward>;

struct AdRequest {
    std::string PlacementId;
    qd::AdReward AdReward;
};

enum class AdButtonState { NoAdAvailable, AdAvailable };

struct AdsModel {
    Command<AdRequest> RequestAd;
    /// The requested video was watched to its end.
    Command<AdReward> GrantPlayerReward;
    /// Stays true after the first video has loaded.
    Property<bool> AdLoaded;
};

} // namespace qd
