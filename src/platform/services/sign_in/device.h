#pragma once

#include <string>

namespace qd {

class Application;

/// 32 hexadecimal digits from the system's random source.
std::string NewSecret();

class Device {
public:
    explicit Device(const Application& application);

    /// Random, and kept in the profile. It is the guest's credential, so it is never logged.
    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

} // namespace qd
