/*
 * Answers price requests from a table in the game's assets, one frame after the call at the
 * earliest. The table is read anew for each request and has a single currency for all its prices.
 */
#include "platform/services/billing/local_price_table.h"

#include <map>

#include "platform/runtime/assets.h"
#include "platform/runtime/json.h"
#include "platform/runtime/timers.h"

namespace qd {
namespace {

struct PriceTable {
    std::string CurrencyCode;
    std::string Symbol;
    std::map<std::string, double> Prices;

    void MapJson(JsonMap& map) {
        map.Required("currencyCode", CurrencyCode);
        map.Required("symbol", Symbol);
        map.Required("prices", Prices);
    }
};

} // namespace

Task<std::vector<LocalizedPrice>> LocalPriceTable::FetchPrices(std::vector<std::string> productIds) {
    co_await NextFrame();
    const auto table = FromJsonText<PriceTable>(Assets::ReadText("data/real_money_prices.json"));
    std::vector<LocalizedPrice> prices;
    // Products without a price are left out. With the symbol "$", a price of 5 reads "$5.00",
    // whatever the game's language.
    for (const std::string& id : productIds)
        if (const auto row = table.Prices.find(id); row != table.Prices.end())
            prices.push_back({id, fmt::format("{}{:.2f}", table.Symbol, row->second), row->second, table.CurrencyCode});
    co_return prices;
}

} // namespace qd
