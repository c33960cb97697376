#pragma once

#include <string>

namespace qd {

class Application;

/// 32 hexadecimal digits from the system's random source.
std::string NewSecret();

class Device {
public:
    explicit Device(const Application& application);

    /// Random, and kept in the profile. It is the guest's credential, so it is never logged. Empty when the profile
    /// holds one that cannot be read.
    const std::string& Id() const { return _id; }
    bool IsReadable() const { return !_id.empty(); }

    /// Reads the profile's id again, as after the player has mended it.
    void Reload();

private:
    const Application& _application;
    std::string _id;
};

} // namespace qd
