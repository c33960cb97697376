#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace qd {

/// Owns subscriptions, timers and suspended coroutines, and ends them when it is released or destroyed.
/// Derive from it to own for an object's whole life; hold one as a member for something that is restarted.
class Owner {
    struct Cleanups;

public:
    /// Lets a thing that ended by itself take its cleanup back, so that a long-lived owner does not grow.
    class Ticket {
    public:
        void Withdraw();

    private:
        friend Owner;
        std::weak_ptr<Cleanups> _cleanups;
        std::uint64_t _id = 0;
    };

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    Ticket OnRelease(std::function<void()> cleanup);

    /// Ends everything owned so far, in the order it was taken. Safe inside an owned callback; the owner stays usable.
    void Release();

    /// An owner that ends with this one, or earlier when it is released itself.
    std::shared_ptr<Owner> NewScope();

private:
    std::shared_ptr<Cleanups> _cleanups;
};

} // namespace qd
