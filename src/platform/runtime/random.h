#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace qd {

/// The game's source of chance, bound in the root context. A seed gives the same sequence everywhere.
/// Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _engine(seed) {}

    /// `min` when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return static_cast<int>(min + static_cast<std::int64_t>(_engine() % (std::int64_t{maxExclusive} - min)));
    }

    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Either end may come.
    float RangeInclusive(float min, float max) {
        return min + (max - min) * (static_cast<float>(_engine() >> 40) / (0x1p24f - 1));
    }

    /// From 0 up to, but without, 1.
    float Value() { return static_cast<float>(_engine() >> 40) * 0x1p-24f; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[Range(0, last + 1)]);
    }

private:
    std::mt19937_64 _engine;
};

} // namespace qd
