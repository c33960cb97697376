#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>

namespace qd::server {

struct BackendOptions {
    /// 0 takes a free one.
    std::uint16_t Port = 0;
    /// Holds the database, and in config/ the files that replace shipped configuration values.
    std::filesystem::path DataFolder;
    /// Leaves out the "/test/" routes and the debug grant.
    bool Production = false;
    /// For drops and rivals; never for secrets.
    std::uint64_t Seed = std::random_device()();
    /// How many simulated strikers take part in each live event.
    int EventCrowd = 250;
    /// How long a connection may go without a whole request, or a socket without signing in, before it is closed.
    std::chrono::milliseconds ConnectionPatience{30'000};
};

} // namespace qd::server
