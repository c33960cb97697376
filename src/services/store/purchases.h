#pragma once

#include <variant>

#include "foundation/errors/qd_error.h"
#include "platform/services/hosted/hosted_records.h"
#include "services/store/store_product.h"

namespace qd {

enum class PurchaseOrigin { StorePage, ProductDetail, WatchingAd };

struct GenericProductRequest {
    GenericStoreProductPtr Product;
};

struct RealMoneyProductRequest {
    qd::PurchaseOrigin PurchaseOrigin;
    StoreProductPtr Product;
};

struct StoreCardProductRequest {
    StoreCardPtr StoreCard;
    int Quantity = 1;
};

using PurchaseRequest = std::variant<GenericProductRequest, RealMoneyProductRequest, StoreCardProductRequest>;

struct PurchaseError {
    QDError QdError;
};

struct SuccessfulFacebookLoginRewardPurchase {
    std::vector<ItemInstance> RewardItems;
};

struct SuccessfulGenericStoreProductPurchase {
    GenericStoreProductPtr StoreProduct;
    /// None when the purchase does not tell what it granted: the product's content stands for it.
    std::optional<std::vector<ItemInstance>> PurchasedItems;
};

struct SuccessfulStoreCardPurchase {
    int GameCardId = 0;
    int Quantity = 0;
};

/// The player turned the device store's checkout down.
struct UserCancelled {};

using PurchaseResult = std::variant<PurchaseError, SuccessfulFacebookLoginRewardPurchase,
                                    SuccessfulGenericStoreProductPurchase, SuccessfulStoreCardPurchase, UserCancelled>;

/// Names the request in log lines.
std::string LogInfo(const PurchaseRequest& request);

inline bool DisplaysPurchaseCompleteScreen(const PurchaseResult& result) {
    return !std::holds_alternative<PurchaseError>(result) && !std::holds_alternative<UserCancelled>(result);
}

} // namespace qd
