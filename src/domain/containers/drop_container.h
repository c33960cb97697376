#pragma once

#include "domain/containers/unlocking_config.h"
#include "domain/content/content_item.h"
#include "platform/runtime/property.h"

namespace qd {

class ITimeProvider;

/// How a container's opening is shown.
enum class DropRevealType { StandardPack, PremiumPack, ClassicBox, PremiumBox, EliteBox, UltimateBox };

namespace DropRevealTypeExtensions {
/// By exact name.
std::optional<DropRevealType> FromString(std::string_view name);
} // namespace DropRevealTypeExtensions

/// A pack or a box that the player holds.
class DropContainer {
public:
    static constexpr std::string_view ItemClass = "Container";

    DropContainer(std::string instanceId, std::string playFabId, std::vector<ContentItem> content,
                  qd::DropRevealType revealType, int tier);
    virtual ~DropContainer() = default;

    /// Empty until the inventory has reported the container.
    const std::string InstanceId;
    const std::string PlayFabId;
    /// What it may yield.
    const std::vector<ContentItem> Content;
    const qd::DropRevealType DropRevealType;
    const int Tier;
};

/// Opens at once; several of a kind stack.
class OpenReadyContainer final : public DropContainer {
public:
    using DropContainer::DropContainer;
};

/// Opens after a wait that the player starts, or earlier for gems.
class LockableContainer final : public DropContainer {
public:
    enum class State { Locked, Unlocking, Unlocked };

    LockableContainer(std::string instanceId, std::string playFabId, std::vector<ContentItem> content,
                      qd::DropRevealType revealType, std::optional<DateTime> unlocksAt,
                      qd::UnlockingConfig unlockingConfig, int tier, ITimeProvider& time);

    /// Empty until unlocking is started.
    const std::optional<DateTime> UnlocksAt;
    const qd::UnlockingConfig UnlockingConfig;
    /// In gems; brought up to date each minute while it falls.
    Property<int> CurrentUnlockPrice;

    State DropContainerState() const;
    int FullUnlockFullPriceInGems() const { return UnlockingConfig.FullUnlockPriceInGems; }
    int SecondsToUnlockFromLockedState() const { return UnlockingConfig.SecondsToUnlock; }
    int CalculateDynamicUnlockPrice() const;

private:
    void UpdatePrice();

    ITimeProvider& _time;
    Owner _priceTimer;
};

using DropContainerPtr = std::shared_ptr<DropContainer>;
using OpenReadyContainerPtr = std::shared_ptr<OpenReadyContainer>;
using LockableContainerPtr = std::shared_ptr<LockableContainer>;

} // namespace qd
