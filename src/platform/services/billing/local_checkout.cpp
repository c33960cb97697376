/*
 * Sells products through a checkout inside the game. `Purchase` looks up the price, publishes an
 * offer through `Asking` and waits for `Answer`; a yes is sent to the backend, whose receipt is
 * stored in a file and returned. The receipt stays in that file until `FinishPurchase` removes it,
 * so a later run can still find it.
 */
#include "platform/services/billing/local_checkout.h"

#include <QLocale>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/application.h"
#include "platform/engine/translations.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/console.h"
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

/// As a store writes a price for the game's language: "$4.99" in English, "4,99 $" in Spanish.
std::string PriceText(double value, const std::string& symbol) {
    const QLocale locale(QString::fromStdString(Translations::Language().Value()));
    return locale.toCurrencyString(value, QString::fromStdString(symbol), 2).toStdString();
}

// Keeps the order of the request and skips products without a price; `Purchase` takes an empty
// result to mean that the product is not sold.
std::vector<LocalizedPrice> PricesOf(const std::vector<std::string>& productIds) {
    const auto table = FromJsonText<PriceTable>(Assets::ReadText("data/real_money_prices.json"));
    std::vector<LocalizedPrice> prices;
    for (const std::string& id : productIds)
        if (const auto row = table.Prices.find(id); row != table.Prices.end())
            prices.push_back({id, PriceText(row->second, table.Symbol), row->second, table.CurrencyCode});
    return prices;
}

/// The backend's reason, or what went wrong on the way to it.
std::string ReasonOf(const HttpResponse& response) {
    // A body that is not JSON, has no "message" or holds one that is not text throws here, and the
    // transport's own error is used instead.
    try {
        return Json::parse(response.Response).at("message");
    } catch (const Json::exception&) {
        return response.Error;
    }
}

} // namespace

void PlatformPurchase::MapJson(JsonMap& map) {
    map.Required("productId", ProductId);
    map.Required("accountId", AccountId);
    map.Required("receipt", Receipt);
}

// Keeps references to the address and the web client, so both must outlive the checkout.
LocalCheckout::LocalCheckout(const BackendAddress& address, IWebClient& web, const Application& application)
    : _address(address), _web(web), _unfinished(application.ProfileFolder() / "unfinished_purchases.json") {}

Task<std::vector<LocalizedPrice>> LocalCheckout::FetchPrices(std::vector<std::string> productIds) {
    // The prices come a frame later at the earliest, never within the call.
    co_await NextFrame();
    co_return PricesOf(productIds);
}

Task<std::expected<PlatformReceipt, PlatformPurchaseFailure>> LocalCheckout::Purchase(PlatformPurchaseRequest request) {
    // A purchase that is still open is given up for the newer one.
    Answer(false);
    const auto prices = PricesOf({request.ProductId});
    if (prices.empty()) {
        co_await NextFrame();
        co_return std::unexpected(PlatformPurchaseFailure{.Reason = "The store does not sell " + request.ProductId});
    }
    _asking.Set(CheckoutOffer{request.Title, prices.front().Text});
    // A no from the player and a newer purchase both end here as cancelled. A purchase that has
    // already gone on to the backend is not affected by either.
    if (!co_await _answer.GetTask()) co_return std::unexpected(PlatformPurchaseFailure{.Cancelled = true});

    const Json body{{"productId", request.ProductId}, {"accountId", request.AccountId}};
    const HttpResponse response = co_await _web.Send(JsonPost(_address.Url + "/billing/purchase", body.dump()));
    if (!response.Succeeded()) co_return std::unexpected(PlatformPurchaseFailure{.Reason = ReasonOf(response)});
    PlatformReceipt receipt;
    try {
        receipt = Json::parse(response.Response).at("receipt").get<std::string>();
    } catch (const Json::exception&) {
        co_return std::unexpected(PlatformPurchaseFailure{.Reason = "The store's answer is unreadable"});
    }
    // Read only now, after the waits, so that purchases finished or added in the meantime are not
    // undone by an old list.
    auto unfinished = UnfinishedPurchases();
    unfinished.push_back({request.ProductId, request.AccountId, receipt});
    // Stored before the caller gets the receipt, so the purchase is not lost if the game ends
    // before granting it.
    _unfinished.Write(ToJsonText(unfinished));
    co_return receipt;
}

std::vector<PlatformPurchase> LocalCheckout::UnfinishedPurchases() const {
    try {
        const std::string stored = _unfinished.Read();
        // Empty text means that nothing is stored, and is not parsed.
        return stored.empty() ? std::vector<PlatformPurchase>() : FromJsonText<std::vector<PlatformPurchase>>(stored);
    } catch (const JsonError&) {
        Console::Write(LogType::Warning, "The unfinished purchases are unreadable, and are ignored");
        return {};
    }
}

void LocalCheckout::FinishPurchase(const PlatformReceipt& receipt) {
    auto unfinished = UnfinishedPurchases();
    // A receipt that is not in the list changes nothing, so finishing a purchase twice does no
    // harm.
    std::erase_if(unfinished, [&](const PlatformPurchase& purchase) { return purchase.Receipt == receipt; });
    _unfinished.Write(ToJsonText(unfinished));
}

void LocalCheckout::Answer(bool buy) {
    _asking.Set(std::nullopt);
    // A `Completion` takes only its first result, so each question needs a new one. The new one is
    // in place before the old one completes, ready for a purchase that starts in response. With
    // nobody waiting, the answer has no effect.
    std::exchange(_answer, {}).Complete(buy);
}

} // namespace qd
