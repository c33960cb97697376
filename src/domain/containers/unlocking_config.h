#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qd {

/// Both ends belong to the range.
struct TimeRangeForPrice {
    int BottomRangeInMinutes = 0;
    int TopRangeInMinutes = 0;
    int Price = 0;

    bool operator==(const TimeRangeForPrice&) const = default;
};

/// The price in gems of opening a container early, which falls in steps as its time runs down.
class DynamicUnlockPriceProvider {
public:
    static constexpr int LowestPrice = 10;

    /// With a step of 10 gems between neighbouring ranges, its ranges built.
    DynamicUnlockPriceProvider(int secondsToUnlock, int fullUnlockPriceInGems);

    /// Builds `PriceRanges` anew from `SecondsToUnlock` and `UpdateIntervalInGems`.
    void CalculateTimeRangesForPrice();
    int ProvideUnlockPrice(int minutesToUnlockDate) const;

    int SecondsToUnlock = 0;
    /// The price step between two neighbouring ranges.
    int UpdateIntervalInGems = 10;
    /// The price outside every range.
    int FullUnlockPriceInGems = 0;
    /// From the longest time down; empty for a container so quick that it always costs its full price.
    std::vector<TimeRangeForPrice> PriceRanges;
};

/// How one kind of container unlocks.
struct UnlockingConfig {
    std::string UnlockingConfigId;
    std::string IconAssetAddress;
    std::string BackgroundAssetAddress;
    int SecondsToUnlock = 0;
    int FullUnlockPriceInGems = 0;
    /// Without one, the price never falls.
    std::optional<qd::DynamicUnlockPriceProvider> DynamicUnlockPriceProvider;
};

} // namespace qd
