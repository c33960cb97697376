#pragma once

#include <array>
#include <string>

#include "foundation/records/enums.h"

namespace qd::CurrencyExtensions {

inline constexpr std::array AllCurrencies{Currency::RealMoney, Currency::GlintCoins, Currency::GlintGems,
                                          Currency::Energy, Currency::Fans};

std::string ToPlayFabCurrencyCode(Currency currency);
/// Throws `StoreException::InvalidCurrencyCode`.
Currency CreateCurrencyFromPlayFabCode(const std::string& code);

} // namespace qd::CurrencyExtensions
