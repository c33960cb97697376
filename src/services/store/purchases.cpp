/*
 * Turns a purchase request into a short text for the log, according to its kind.
 */
#include "services/store/purchases.h"

#include "platform/runtime/enum_names.h"

namespace qd {

std::string LogInfo(const PurchaseRequest& request) {
    // A request without a product gives an empty text.
    if (const auto* const generic = std::get_if<GenericProductRequest>(&request))
        return generic->Product ? generic->Product->PlayFabId : "";
    if (const auto* const money = std::get_if<RealMoneyProductRequest>(&request))
        return money->Product->PlayFabId + " from " + ToString(money->PurchaseOrigin);
    // The last of the three kinds, so std::get finds its type here.
    const auto& [card, quantity] = std::get<StoreCardProductRequest>(request);
    return fmt::format("card with PlayFabId {} in quantity: {}", card->GameCard->PlayFabId(), quantity);
}

} // namespace qd
