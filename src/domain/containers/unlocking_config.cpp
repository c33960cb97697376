/*
 * Turns a container's waiting time into a descending table of price ranges, then finds the price
 * in it by the minutes left.
 */
#include "domain/containers/unlocking_config.h"

namespace qd {
namespace {

constexpr int SecondsPerGem = 144;

int PriceOf(int minutes) {
    return minutes * 60 / SecondsPerGem;
}

} // namespace

DynamicUnlockPriceProvider::DynamicUnlockPriceProvider(int secondsToUnlock, int fullUnlockPriceInGems)
    : SecondsToUnlock(secondsToUnlock), FullUnlockPriceInGems(fullUnlockPriceInGems) {
    CalculateTimeRangesForPrice();
}

void DynamicUnlockPriceProvider::CalculateTimeRangesForPrice() {
    const int minutesPerRange = UpdateIntervalInGems * SecondsPerGem / 60;
    PriceRanges.clear();
    int top = SecondsToUnlock / 60;
    // For 10800 seconds, `top` starts at 180 minutes and 75 gems: 157 to 180 cost 75, 133 to 156
    // cost 65, and so on to 13 to 36 at 15, which leaves 0 to 12 for the lowest price.
    for (; PriceOf(top) > LowestPrice; top -= minutesPerRange)
        PriceRanges.push_back({top - minutesPerRange + 1, top, PriceOf(top)});
    if (!PriceRanges.empty()) PriceRanges.push_back({0, top, LowestPrice});
}

int DynamicUnlockPriceProvider::ProvideUnlockPrice(int minutesToUnlockDate) const {
    for (const TimeRangeForPrice& range : PriceRanges)
        if (range.BottomRangeInMinutes <= minutesToUnlockDate && minutesToUnlockDate <= range.TopRangeInMinutes)
            return range.Price;
    return FullUnlockPriceInGems;
}

} // namespace qd
