#include "platform/runtime/owner.h"

#include <map>

#include "platform/runtime/console.h"

namespace qd {

struct Owner::Cleanups {
    std::map<std::uint64_t, std::function<void()>> ById;
    std::uint64_t NextId = 1;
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
    Ticket ticket;
    ticket._cleanups = _cleanups;
    ticket._id = _cleanups->NextId++;
    _cleanups->ById.emplace(ticket._id, std::move(cleanup));
    return ticket;
}

void Owner::Release() {
    // A cleanup may destroy this owner, so only the local reference is used from here on.
    const auto cleanups = _cleanups;
    while (cleanups && !cleanups->ById.empty()) {
        const auto newest = cleanups->ById.extract(std::prev(cleanups->ById.end()));
        Guarded(newest.mapped());
    }
}

std::shared_ptr<Owner> Owner::NewScope() {
    auto scope = std::make_shared<Owner>();
    scope->OnRelease([ticket = OnRelease([scope] { scope->Release(); })]() mutable { ticket.Withdraw(); });
    return scope;
}

} // namespace qd
