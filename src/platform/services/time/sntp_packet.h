#pragma once

#include <QtGlobal>

#include "platform/runtime/clock.h"

/// The layout of an SNTP packet.
namespace qd::Sntp {

/// Seconds since 1900, with 32 bits of fraction.
using Timestamp = quint64;

constexpr qsizetype PacketSize = 48;

// The parts of the first byte.
constexpr int VersionMask = 0b111'000;
constexpr int Version4 = 0b100'000;
constexpr int ModeMask = 0b111;
constexpr int ClientMode = 3;
constexpr int ServerMode = 4;

constexpr qsizetype StratumAt = 1;
constexpr qsizetype RootDelayAt = 4;
constexpr qsizetype ReferenceAt = 16;
constexpr qsizetype OriginAt = 24;
constexpr qsizetype ReceiveAt = 32;
constexpr qsizetype TransmitAt = 40;

inline Timestamp ToTimestamp(DateTime time) {
    constexpr DateTime Epoch = std::chrono::sys_days(std::chrono::year(1900) / 1 / 1);
    const auto milliseconds = static_cast<quint64>((time - Epoch).count());
    return ((milliseconds / 1000) << 32) + ((milliseconds % 1000) << 32) / 1000;
}

inline Timestamp Now() {
    return ToTimestamp(Time::UtcNow());
}

} // namespace qd::Sntp
