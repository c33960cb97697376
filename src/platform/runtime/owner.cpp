#include "platform/runtime/owner.h"

#include <map>

#include "platform/runtime/console.h"

namespace qd {

struct Owner::Cleanups : std::enable_shared_from_this<Cleanups> {
    Ticket Add(std::function<void()> cleanup) {
        if (ById.empty()) JoinParent();
        Ticket ticket;
        ticket._cleanups = weak_from_this();
        ticket._id = NextId++;
        ById.emplace(ticket._id, std::move(cleanup));
        return ticket;
    }

    /// A scope leaves its parent when it is released, and comes back when it is used again.
    void JoinParent() {
        const auto parent = Parent.lock();
        const auto scope = Scope.lock();
        if (!parent || !scope) return;
        ById.emplace(NextId++, [ticket = parent->Add([scope] { scope->Release(); })]() mutable { ticket.Withdraw(); });
    }

    std::map<std::uint64_t, std::function<void()>> ById;
    std::uint64_t NextId = 1;
    std::weak_ptr<Cleanups> Parent;
    std::weak_ptr<Owner> Scope;
};

void Owner::Ticket::Withdraw() {
    // Extracted first: destroying the cleanup may come back here for another one.
    if (const auto cleanups = std::exchange(_cleanups, {}).lock()) cleanups->ById.extract(_id);
}

Owner::~Owner() {
    Release();
}

Owner::Ticket Owner::OnRelease(std::function<void()> cleanup) {
    if (!_cleanups) _cleanups = std::make_shared<Cleanups>();
    return _cleanups->Add(std::move(cleanup));
}

void Owner::Release() {
    // A cleanup may destroy this owner, so only the local reference is used from here on.
    const auto cleanups = _cleanups;
    while (cleanups && !cleanups->ById.empty()) {
        const auto oldest = cleanups->ById.extract(cleanups->ById.begin());
        // A cleanup that throws is reported and the others still end: out of a destructor it would end the process.
        Guarded(oldest.mapped());
    }
}

std::shared_ptr<Owner> Owner::NewScope() {
    if (!_cleanups) _cleanups = std::make_shared<Cleanups>();
    auto scope = std::make_shared<Owner>();
    scope->_cleanups = std::make_shared<Cleanups>();
    scope->_cleanups->Parent = _cleanups;
    scope->_cleanups->Scope = scope;
    scope->_cleanups->JoinParent();
    return scope;
}

} // namespace qd
