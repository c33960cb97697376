/*
 * Converts between `Currency` and the codes PlayFab uses. The way back searches with the way
 * there, so one table serves both directions.
 */
#include "services/store/currency_extensions.h"

#include <utility>

#include "services/store/store_exception.h"

namespace qd::CurrencyExtensions {

std::string ToPlayFabCurrencyCode(Currency currency) {
    constexpr std::array codes{"RM", "GC", "GG", "EG", "FA"};
    // The enumerator's value is the index, so the codes must keep the order of the enum.
    return codes.at(std::to_underlying(currency));
}

Currency CreateCurrencyFromPlayFabCode(const std::string& code) {
    for (const Currency currency : AllCurrencies)
        if (ToPlayFabCurrencyCode(currency) == code) return currency;
    throw StoreException::InvalidCurrencyCode(code);
}

} // namespace qd::CurrencyExtensions
