#pragma once

#include "platform/runtime/json.h"

namespace qd {

struct DropItem {
    std::string ItemId;
    int Count = 0;

    void MapJson(JsonMap& map) {
        map("itemId", ItemId);
        map("count", Count);
    }
};

struct DropCurrency {
    /// A currency code of the hosted backend.
    std::string CurrencyId;
    int Amount = 0;

    void MapJson(JsonMap& map) {
        map("currencyId", CurrencyId);
        map("amount", Amount);
    }
};

/// What opening a container yielded.
struct Drop {
    std::vector<DropItem> Items;
    std::vector<DropCurrency> Currencies;

    void MapJson(JsonMap& map) {
        map("items", Items);
        map("currency", Currencies);
    }
};

} // namespace qd
