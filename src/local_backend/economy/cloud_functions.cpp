/*
 * Lets the client run named functions through a single hosted call. AddCloudFunctions builds the
 * table of names, and Execute looks up the name, runs the function in a database transaction and
 * shapes the answer. The functions themselves read their parameters and hand the work to the
 * services, reporting failure by throwing a Refusal.
 */
#include "local_backend/core/refusal.h"
#include "local_backend/routes.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

constexpr int VideoEnergy = 12;
// Both the table and Execute use this name, as refusals of this function are answered in another
// form.
constexpr std::string_view ClaimFunction = "ClaimCampaignReward";
constexpr auto DebugGrantFunction = "GrantPlayerDropContainer";

using CloudFunction = void (*)(Services&, const std::string& player, const Fields& parameter);
using CloudFunctions = std::map<std::string, CloudFunction>;

DateTime UnlockTimeIn(const Fields& parameter) {
    const auto time = ParseDateTime(parameter.Text("UnlockDateTime"));
    Require(time.has_value(), Reason::InvalidRequest, "\"UnlockDateTime\" must be a date and time");
    return *time;
}

// The fee comes first: if spending it throws, the duel is not counted as paid.
void PayStartGameEnergyFee(Services& services, const std::string& player, const Fields&) {
    services.Wallet.Spend(player, Currency::Energy, DuelEnergyFee);
    services.Duels.PaidToStart(player);
}

void GrantPlayerEnergy(Services& services, const std::string& player, const Fields& parameter) {
    services.AdRewards.Take(player, "ENERGY_REFILL");
    services.Wallet.Add(player, Currency::Energy, parameter.Int("EnergyAmount", 1, VideoEnergy));
}

void StartUnlockingChest(Services& services, const std::string& player, const Fields& parameter) {
    services.Containers.StartUnlocking(player, parameter.Text("ItemInstanceId"), UnlockTimeIn(parameter));
}

void UpdateUnlockTime(Services& services, const std::string& player, const Fields& parameter) {
    // The video's reward is counted before the new time is checked, within the same transaction.
    services.AdRewards.Take(player, "PACK_SPEEDUP");
    services.Containers.UpdateUnlockTime(player, parameter.Text("ItemInstanceId"), UnlockTimeIn(parameter));
}

void PurchaseStoreCard(Services& services, const std::string& player, const Fields& parameter) {
    services.Stores.PurchaseCard(player, parameter.Text("CatalogItemPlayFabId"), parameter.Int("Quantity", 1),
                                 parameter.Int("TotalPriceInGems"));
}

void ClaimCampaignReward(Services& services, const std::string& player, const Fields& parameter) {
    const bool isItem = parameter.Has("ItemId");
    // Campaign::Claim compares the whole row, and there an item has the amount 0. An "ItemId"
    // therefore decides both which field names the reward and which amount is asked for.
    services.Campaign.Claim(player, {.RewardId = parameter.Text("RewardId"),
                                     .ItemReward = parameter.Text(isItem ? "ItemId" : "CurrencyReward"),
                                     .Amount = isItem ? 0 : parameter.Int("CurrencyAmount", 1)});
}

void GrantPlayerDropContainer(Services& services, const std::string& player, const Fields& parameter) {
    const CatalogItem& item = services.Catalog.Get(parameter.Text("DropContainerPlayFabId"));
    Require(item.Class == ItemClass::Container, Reason::NotFound, "The item is not a container");
    // Only containers that need unlocking take up a slot, so one that is ready to open is granted
    // even when all slots are full.
    Require(!item.UnlockingConfigId || services.Containers.HasFreeSlot(player), Reason::Conflict,
            "All slots are taken");
    services.Inventory.Grant(player, item.Id);
}

/// A function that refuses has still been run: the call succeeds and carries the refusal.
Json Execute(Services& services, const CloudFunctions& functions, const Call& call) {
    const auto function = functions.find(call.Body.Text("FunctionName"));
    // An unknown name is refused outside the try block, so it fails the call itself instead of
    // being put in the answer.
    Require(function != functions.end(), Reason::NotFound, "There is no such function");
    const Fields parameter = call.Body.Has("FunctionParameter") ? call.Body.Object("FunctionParameter") : Fields();

    Json answer{{"Logs", Json::array()}};
    try {
        // The refusal is caught outside the transaction, so it passes through Transaction before
        // it becomes an answer. Exceptions of other kinds are not caught here.
        services.Database.Transaction([&] { function->second(services, call.Player, parameter); });
    } catch (const Refusal& refusal) {
        // Claim refusals worded for the player go into the function's result, as text alone. A
        // malformed claim, like a refusal by another function, is reported as an error with its
        // name and message.
        const bool isForPlayer = function->first == ClaimFunction && refusal.Why() != Reason::InvalidRequest;
        if (isForPlayer) answer["FunctionResult"] = {{"Error", refusal.what()}};
        else answer["Error"] = {{"Error", refusal.Name()}, {"Message", refusal.what()}};
    }
    return answer;
}

} // namespace

void AddCloudFunctions(Router& router, Services& services) {
    CloudFunctions functions{
        {"PayStartGameEnergyFee", PayStartGameEnergyFee}, {"GrantPlayerEnergy", GrantPlayerEnergy},
        {"StartUnlockingChest", StartUnlockingChest},     {"UpdateUnlockTime", UpdateUnlockTime},
        {"PurchaseStoreCard", PurchaseStoreCard},         {std::string(ClaimFunction), ClaimCampaignReward}};
    // This function gives containers away for nothing, so in production its name is unknown.
    if (!services.IsProduction) functions[DebugGrantFunction] = GrantPlayerDropContainer;
    // The table is copied into the handler because the local one ends with this method. The
    // services are held by reference and must outlive the router.
    router.Hosted("ExecuteCloudFunction",
                  [&services, functions](const Call& call) { return Execute(services, functions, call); });
}

} // namespace qd::server
