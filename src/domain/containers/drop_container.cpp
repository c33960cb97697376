/*
 * Models containers that were dropped, with a lockable kind whose state and gem price follow the
 * clock. The state is derived from `UnlocksAt` at each call rather than stored. The price is
 * published through `CurrentUnlockPrice`, first by the constructor and then by a timer while the
 * container is unlocking.
 */
#include "domain/containers/drop_container.h"

#include "foundation/time/time_provider.h"
#include "platform/runtime/enum_names.h"

namespace qd {

// Comparing with `ToString` admits only a type's exact name, whatever other spellings `ParseEnum`
// may take.
std::optional<DropRevealType> DropRevealTypeExtensions::FromString(std::string_view name) {
    const auto type = ParseEnum<DropRevealType>(name);
    return type && ToString(*type) == name ? type : std::nullopt;
}

DropContainer::DropContainer(std::string instanceId, std::string playFabId, std::vector<ContentItem> content,
                             qd::DropRevealType revealType, int tier)
    : InstanceId(std::move(instanceId)), PlayFabId(std::move(playFabId)), Content(std::move(content)),
      DropRevealType(revealType), Tier(tier) {}

LockableContainer::LockableContainer(std::string instanceId, std::string playFabId, std::vector<ContentItem> content,
                                     qd::DropRevealType revealType, std::optional<DateTime> unlocksAt,
                                     qd::UnlockingConfig unlockingConfig, int tier, ITimeProvider& time)
    : DropContainer(std::move(instanceId), std::move(playFabId), std::move(content), revealType, tier),
      UnlocksAt(unlocksAt), UnlockingConfig(std::move(unlockingConfig)), _time(time) {
    CurrentUnlockPrice.Set(CalculateDynamicUnlockPrice());
    // A container that is not unlocking, or has no price provider, gets no timer. The callback
    // holds `this`, so the container must stay at its address while the timer runs.
    if (DropContainerState() == State::Unlocking && UnlockingConfig.DynamicUnlockPriceProvider)
        Every(_priceTimer, 1min, [this] { UpdatePrice(); });
}

LockableContainer::State LockableContainer::DropContainerState() const {
    if (!UnlocksAt) return State::Locked;
    // The moment of `UnlocksAt` itself already counts as unlocked.
    return *UnlocksAt > _time.UtcNow() ? State::Unlocking : State::Unlocked;
}

int LockableContainer::CalculateDynamicUnlockPrice() const {
    const auto& prices = UnlockingConfig.DynamicUnlockPriceProvider;
    const State state = DropContainerState();
    if (!prices || state == State::Locked) return FullUnlockFullPriceInGems();
    if (state == State::Unlocked) return 0;
    // Whole minutes, with the rest cut off: 5 minutes 59 seconds are priced as 5.
    const auto left = std::chrono::duration_cast<std::chrono::minutes>(*UnlocksAt - _time.UtcNow());
    return prices->ProvideUnlockPrice(static_cast<int>(left.count()));
}

void LockableContainer::UpdatePrice() {
    if (DropContainerState() != State::Unlocking) {
        _priceTimer.Release();
        return;
    }
    const int price = CalculateDynamicUnlockPrice();
    // At the lowest price there is nothing left to follow, so the timer stops, but this last price
    // is still published below.
    if (price <= DynamicUnlockPriceProvider::LowestPrice) _priceTimer.Release();
    CurrentUnlockPrice.Set(price);
}

} // namespace qd
