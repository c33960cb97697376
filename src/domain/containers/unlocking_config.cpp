#include "domain/containers/unlocking_config.h"

namespace qd {
namespace {

constexpr int SecondsPerGem = 144;
constexpr int UpdateIntervalInGems = 10;
constexpr int MinutesPerRange = UpdateIntervalInGems * SecondsPerGem / 60;

int PriceOf(int minutes) {
    return minutes * 60 / SecondsPerGem;
}

std::vector<TimeRangeForPrice> CalculateTimeRangesForPrice(int secondsToUnlock) {
    std::vector<TimeRangeForPrice> ranges;
    int top = secondsToUnlock / 60;
    for (; PriceOf(top) > DynamicUnlockPriceProvider::LowestPrice; top -= MinutesPerRange)
        ranges.push_back({top - MinutesPerRange + 1, top, PriceOf(top)});
    if (!ranges.empty()) ranges.push_back({0, top, DynamicUnlockPriceProvider::LowestPrice});
    return ranges;
}

} // namespace

DynamicUnlockPriceProvider::DynamicUnlockPriceProvider(int secondsToUnlock, int fullUnlockPriceInGems)
    : _fullUnlockPriceInGems(fullUnlockPriceInGems), _priceRanges(CalculateTimeRangesForPrice(secondsToUnlock)) {}

int DynamicUnlockPriceProvider::ProvideUnlockPrice(int minutesToUnlockDate) const {
    for (const TimeRangeForPrice& range : _priceRanges)
        if (range.BottomRangeInMinutes <= minutesToUnlockDate && minutesToUnlockDate <= range.TopRangeInMinutes)
            return range.Price;
    return _fullUnlockPriceInGems;
}

} // namespace qd
