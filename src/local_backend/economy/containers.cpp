/*
 * Takes a container through its life: its unlock is started, perhaps brought forward, and at last
 * it is opened for cards and coins. The state of an unlock is just a time, kept as text in the
 * instance's custom data, so each call works out from the clock whether the container is locked.
 * The slack constants allow for delays and for clocks that differ. Changes are made to a local
 * copy and take effect when it is saved.
 */
#include "local_backend/economy/containers.h"

#include <algorithm>

#include "domain/containers/drop_containers_model.h"
#include "domain/containers/unlocking_configs_model.h"
#include "local_backend/core/refusal.h"
#include "local_backend/core/remote_config.h"
#include "local_backend/economy/catalog.h"
#include "local_backend/economy/wallet.h"

namespace qd::server {
namespace {

constexpr auto UnlockTimeKey = "unlockDateTime";
constexpr auto ClockSlack = 60s;
constexpr auto OpeningSlack = 2s;
constexpr auto VideoSpeedUp = 45min;

std::optional<DateTime> UnlockTimeOf(const ItemInstance& container) {
    return ParseDateTime(container.CustomData.value(UnlockTimeKey, ""));
}

bool IsUnlocking(const ItemInstance& container) {
    // An empty time compares as less than any other, so a container whose unlock was never started
    // is not unlocking. One with two seconds or less to go already counts as unlocked.
    return UnlockTimeOf(container) > Time::UtcNow() + OpeningSlack;
}

UnlockingConfigData UnlockingOf(const RemoteConfig& config, const ItemInstance& container) {
    for (const auto& data : config.Get<UnlockingConfigDataContainer>("unlockingConfigs").UnlockingConfigsData) {
        if (data.UnlockingConfigId == container.Item->UnlockingConfigId) return data;
    }
    throw Refusal(Reason::NotFound, "The container has no unlocking configuration");
}

/// The least that a client can be showing as the price of opening the container now.
int LowestPrice(const UnlockingConfigData& unlocking, std::optional<DateTime> unlocksAt) {
    if (!unlocksAt) return unlocking.FullUnlockPriceInGems;
    const DynamicUnlockPriceProvider prices(unlocking.SecondsToUnlock, unlocking.FullUnlockPriceInGems);
    // A minute is taken off and the rest rounded down: with 10 minutes 30 seconds left, the price
    // is that of 9 minutes. Below a minute the result is negative, hence the 0 as lower bound.
    const auto left = std::chrono::floor<std::chrono::minutes>(*unlocksAt - Time::UtcNow() - ClockSlack);
    return std::min(prices.ProvideUnlockPrice(std::max<int>(0, left.count())), unlocking.FullUnlockPriceInGems);
}

} // namespace

bool Containers::HasFreeSlot(const std::string& player) {
    return std::ranges::count_if(_inventory.Of(player), [](const ItemInstance& instance) {
               // A container holds its slot until it is used up, whether or not its unlock has
               // started or ended.
               return instance.Item->UnlockingConfigId.has_value();
           }) < DropContainersModel::LockableSlots;
}

void Containers::StartUnlocking(const std::string& player, const std::string& instanceId, DateTime unlocksAt) {
    const ItemInstance container = Lockable(player, instanceId);
    Require(!UnlockTimeOf(container), Reason::Conflict, "The container's unlock has already been started");
    // One unlock runs at a time, but a container whose time has passed does not block the next.
    Require(std::ranges::none_of(_inventory.Of(player), IsUnlocking), Reason::Conflict,
            "Another container is unlocking");
    const DateTime due = AddSeconds(Time::UtcNow(), UnlockingOf(_config, container).SecondsToUnlock);
    // The client names the time and the backend checks it. For an unlock of an hour asked for at
    // 12:00:00, anything from 12:59:00 to 13:01:00 is accepted.
    Require(std::chrono::abs(unlocksAt - due) <= ClockSlack, Reason::InvalidRequest,
            "The unlock time does not fit the container");
    StoreUnlockTime(container, unlocksAt);
}

void Containers::UpdateUnlockTime(const std::string& player, const std::string& instanceId, DateTime unlocksAt) {
    const ItemInstance container = Lockable(player, instanceId);
    const auto current = UnlockTimeOf(container);
    Require(current.has_value() && IsUnlocking(container), Reason::Conflict, "The container is not unlocking");
    // With a current time of 14:00, anything from 13:15 to 14:00 will do. The new time may lie in
    // the past, which leaves the container unlocked.
    Require(unlocksAt <= *current && unlocksAt >= *current - VideoSpeedUp, Reason::InvalidRequest,
            "An unlock can only be brought forward, by 45 minutes at most");
    StoreUnlockTime(container, unlocksAt);
}

RolledDrop Containers::Open(const std::string& player, const std::string& instanceId, const std::string& itemId,
                            std::optional<int> price) {
    ItemInstance container = _inventory.Owned(player, instanceId, {ItemClass::Container});
    Require(container.Item->Id == itemId, Reason::NotFound, "The instance is of another container");
    // This throws while the container is still locked and no price is given, so it has to come
    // before the use is taken off. For a container that needs no unlocking, the price is ignored.
    if (container.Item->UnlockingConfigId) PayForUnlock(player, container, price);
    --container.Uses;
    _inventory.Save(container);

    // Drops is set for each container as the catalogue is built, so it is not null here.
    const RolledDrop drop = _roller.Roll(*container.Item->Drops, container.Item->Tier);
    for (const auto& [card, copies] : drop.Cards) _inventory.Grant(player, card, copies);
    _wallet.Add(player, Currency::GlintCoins, drop.Coins);
    return drop;
}

ItemInstance Containers::Lockable(const std::string& player, const std::string& instanceId) {
    const ItemInstance container = _inventory.Owned(player, instanceId, {ItemClass::Container});
    Require(container.Item->UnlockingConfigId.has_value(), Reason::Conflict, "The container needs no unlocking");
    return container;
}

void Containers::StoreUnlockTime(ItemInstance container, DateTime unlocksAt) {
    container.CustomData[UnlockTimeKey] = FormatDateTime(unlocksAt);
    _inventory.Save(container);
}

// No price means opening for free, which works only once the time has passed. With a price, the
// container may be opened early.
void Containers::PayForUnlock(const std::string& player, const ItemInstance& container, std::optional<int> price) {
    const auto unlocksAt = UnlockTimeOf(container);
    const bool isLocked = !unlocksAt || IsUnlocking(container);
    Require(price || !isLocked, Reason::Conflict, "The container is still locked");
    if (!price) return;

    // The player pays the price they agreed to, which lags behind the clock by up to a minute.
    const UnlockingConfigData unlocking = UnlockingOf(_config, container);
    // If the time ran out while the player was agreeing to a price, the lower bound is 0, and the
    // price they saw is still accepted and charged.
    const int lowest = isLocked ? LowestPrice(unlocking, unlocksAt) : 0;
    Require(*price >= lowest && *price <= unlocking.FullUnlockPriceInGems, Reason::Conflict,
            "That is not the price of unlocking the container");
    _wallet.Spend(player, Currency::GlintGems, *price);
}

} // namespace qd::server
