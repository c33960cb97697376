/*
 * Connects the economy services to the router. Each handler reads its arguments from the call's
 * body, hands them to a service and shapes the result into the JSON that the client expects; the
 * rules themselves live in the services. Prices, levels and duel results in a body are what the
 * client claims, and are passed on as such. AddEconomyRoutes binds every handler to its name or
 * path, so a new handler does nothing until it is added there.
 */
#include "domain/containers/drop.h"
#include "local_backend/routes.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

Json GetUserInventory(Services& services, const Call& call) {
    return {{"Inventory", services.Inventory.Of(call.Player)},
            {"VirtualCurrency", services.Wallet.BalancesRecord(call.Player)},
            {"VirtualCurrencyRechargeTimes", services.Wallet.RechargeRecord(call.Player)}};
}

Json GetCatalogItems(Services& services, const Call&) {
    return {{"Catalog", services.Catalog.Items()}};
}

Json GetStoreItems(Services& services, const Call& call) {
    return {{"Store", services.Stores.ItemsOf(call.Body.Text("StoreId"))}};
}

Json PurchaseItem(Services& services, const Call& call) {
    // The offer is the one the client was shown; it goes to the store as a whole, together with
    // the store's id.
    const StoreItem offer{call.Body.Text("ItemId"), call.Body.Text("VirtualCurrency"), call.Body.Int("Price")};
    return {{"Items", services.Stores.Purchase(call.Player, call.Body.Text("StoreId"), offer)}};
}

Json RedeemReceipt(Services& services, const Call& call) {
    return {{"Items", services.Stores.RedeemReceipt(call.Player, call.Body.Text("Receipt"), call.Body.Text("ItemId"))}};
}

Json IssueReceipt(Services& services, const Call& call) {
    return {{"receipt", services.Stores.IssueReceipt(call.Body.Text("accountId"), call.Body.Text("productId"))}};
}

Json FinishGame(Services& services, const Call& call) {
    // The report is not paid out directly. Duels::Settle takes it first, and FinishDuel grants
    // only the outcome that comes back.
    const DuelOutcome reported{call.Body.Flag("winner"), call.Body.Int("goals"), call.Body.Flag("shouldDropContainer")};
    return ToJson(services.Progression.FinishDuel(call.Player, services.Duels.Settle(call.Player, reported)));
}

Json OpenContainer(Services& services, const Call& call) {
    const RolledDrop drop =
        services.Containers.Open(call.Player, call.Body.Text("containerInstanceId"), call.Body.Text("containerId"),
                                 call.Body.OptionalInt("unlockPrice"));
    // The coins travel as one more currency entry under their code, and the cards keep the order
    // of the roll, the rarest last.
    Drop answer{.Currencies = {{CodeOf(Currency::GlintCoins), drop.Coins}}};
    for (const auto& [card, copies] : drop.Cards) answer.Items.push_back({card, copies});
    return ToJson(answer);
}

Json UpgradeCard(Services& services, const Call& call) {
    // The level is the one the card is to reach, not the one it has. Progression works out its own
    // terms and refuses the upgrade unless all four numbers agree, so a field left out here would
    // make upgrades fail.
    services.Progression.UpgradeCard(call.Player, call.Body.Text("cardInstanceId"),
                                     {.Level = call.Body.Int("cardNextLevel"),
                                      .Coins = call.Body.Int("upgradePrice"),
                                      .Copies = call.Body.Int("consumeCards"),
                                      .Xp = call.Body.Int("xpGain")});
    return {};
}

Json Redeem(Services& services, const Call& call) {
    return services.Tickets.Redeem(call.Player, call.Body.Text("itemInstanceId"));
}

Json LevelUp(Services& services, const Call& call) {
    return ToJson(services.Progression.LevelUp(call.Player, call.Body.Int("level")));
}

} // namespace

void AddEconomyRoutes(Router& router, Services& services) {
    router.Hosted("GetUserInventory", With(services, GetUserInventory));
    router.Hosted("GetCatalogItems", With(services, GetCatalogItems));
    router.Hosted("GetStoreItems", With(services, GetStoreItems));
    router.Hosted("PurchaseItem", With(services, PurchaseItem));
    router.Hosted("RedeemReceipt", With(services, RedeemReceipt));
    router.Add(Method::Post, "/billing/purchase", Credential::None, With(services, IssueReceipt));
    router.Rest("/v1/games/finish", With(services, FinishGame));
    router.Rest("/v1/inventory/open", With(services, OpenContainer));
    router.Rest("/v1/inventory/cards/upgrade", With(services, UpgradeCard));
    router.Rest("/v1/inventory/redeem", With(services, Redeem));
    router.Rest("/v1/player/level-up", With(services, LevelUp));
}

} // namespace qd::server
