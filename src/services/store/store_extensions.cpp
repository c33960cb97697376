/*
 * Converts between the backend's texts and the store's enums; an unknown currency throws, while an
 * unknown category or width gives none.
 */
#include "services/store/store_extensions.h"

#include <stdexcept>
#include <utility>

#include "domain/player/currency_codes.h"
#include "platform/runtime/enum_names.h"
#include "services/store/store_exception.h"

namespace qd {
namespace {

template <class Enum>
std::optional<Enum> ParseExactName(const std::string& name) {
    // The value's own name is compared with the input, so a looser spelling that ParseEnum might
    // accept, such as "gems" for Gems, is still refused.
    const auto value = ParseEnum<Enum>(name);
    return value && ToString(*value) == name ? value : std::nullopt;
}

} // namespace

namespace CurrencyExtensions {

std::string ToPlayFabCurrencyCode(Currency currency) {
    const auto index = static_cast<std::size_t>(std::to_underlying(currency));
    // The cast turns a negative value into a huge index, so this one check covers both ends.
    if (index >= CurrencyCodes.size()) throw std::out_of_range("currency");
    return CodeOf(currency);
}

Currency CreateCurrencyFromPlayFabCode(const std::string& code) {
    const auto currency = ParseCurrencyCode(code);
    if (!currency) throw StoreException::InvalidCurrencyCode(code);
    return *currency;
}

// RequestedVirtualCurrencyForPurchase takes the first match in this order.
std::vector<Currency> AllCurrencies() {
    return {Currency::RealMoney, Currency::GlintCoins, Currency::GlintGems, Currency::Energy, Currency::Fans};
}

} // namespace CurrencyExtensions

std::optional<StoreCategory> StoreCategoryExtensions::FromString(const std::string& name) {
    return ParseExactName<StoreCategory>(name);
}

std::optional<StoreProductWidth> StoreProductWidthExtensions::FromString(const std::string& name) {
    return ParseExactName<StoreProductWidth>(name);
}

} // namespace qd
