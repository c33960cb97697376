/*
 * Announces events on a timer, keeps them in a map by id, and lets the realtime database and the
 * chat reach them. An event goes from Announce, which puts it in the map, to Host, which runs it
 * and then takes it out. The access rules look an event up by its id at the moment of use, so they
 * stay the same as events come and go.
 */
#include "local_backend/events/live_events.h"

#include "domain/grid/hexagon_grid_utils.h"
#include "local_backend/core/refusal.h"
#include "local_backend/events/live_event.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

// From one regular start to the next: these fall 2, 5, 8 and so on minutes after construction.
constexpr Seconds Period = 3min;
/// How long before its start an event can be joined.
constexpr Seconds OpenTime = 2min;
constexpr Seconds ShortNotice = 20s;
// Regular events count too: while one of them waits, four extra ones fit.
constexpr int MostWaitingEvents = 5;
/// The span in which a player may send three lines to an event's chat, as in the game.
constexpr Seconds ChatWindow = 20s;

} // namespace

LiveEvents::LiveEvents(Services& services, const BackendOptions& options)
    : _services(services), _crowdSize(options.EventCrowd), _random(options.Seed) {
    RealtimeDatabase& realtime = services.Realtime;
    const auto everybody = [](const auto&, const auto&) { return true; };
    realtime.AllowRead("events/*/data", everybody);
    realtime.AllowRead("events/*/badges", everybody);
    realtime.AllowRead("events/*/players/*", [](const auto& player, const auto& ids) { return ids[1] == player; });
    // The ids are the event's and the player's. Ownership comes first, so another player's node is
    // refused in the same way whether or not the event exists.
    realtime.AllowWrite("events/*/inputs/*/sectorId", [this](const auto& player, const auto& ids, const Json& value) {
        Require(ids[1] == player, Reason::Forbidden, "The node may not be written");
        Get(ids[0]).Aim(player, Fields({{"sectorId", value}}).Int("sectorId", 0, HexagonGridUtils::CellCount - 1));
    });

    services.Chat.AllowJoin([this](const std::string& player, const std::string& channel) -> std::optional<Seconds> {
        const auto event = _events.find(channel);
        if (event == _events.end() || !event->second->HasPlayer(player)) return std::nullopt;
        return ChatWindow;
    });

    // Each is announced as the one before it starts.
    Announce(0s, OpenTime);
    // At minute 2 the second event is announced: it opens at 3 and starts at 5, which is when the
    // third is announced.
    After(*this, OpenTime, [this] {
        const auto announceNext = [this] { Announce(Period - OpenTime, Period); };
        announceNext();
        Every(*this, Period, announceNext);
    });
}

// Defined where LiveEvent is complete, since the map's pointers delete their events.
LiveEvents::~LiveEvents() = default;

std::string LiveEvents::StartSoon() {
    const auto isWaiting = [](const auto& entry) { return entry.second->IsWaiting(); };
    Require(std::ranges::count_if(_events, isWaiting) < MostWaitingEvents, Reason::Conflict,
            "Too many events are waiting to start");
    return Announce(0s, ShortNotice);
}

LiveEvent& LiveEvents::Get(const std::string& eventId) {
    const auto found = _events.find(eventId);
    Require(found != _events.end(), Reason::NotFound, "There is no such event");
    return *found->second;
}

std::string LiveEvents::Announce(Seconds opensIn, Seconds startsIn) {
    const DateTime now = Time::UtcNow();
    auto event = std::make_unique<LiveEvent>(
        _services, LiveEvent::Plan{.OpensAt = AddSeconds(now, opensIn.count()),
                                   .StartsAt = AddSeconds(now, startsIn.count()),
                                   .CrowdSize = _crowdSize,
                                   .Seed = static_cast<std::uint64_t>(_random.Range(0, Fields::MaxInt))});
    // Read before the move empties `event`. The entry must be in the map before Host looks it up.
    const std::string id = event->Id();
    _events[id] = std::move(event);
    Host(id);
    return id;
}

// Takes the id by value: the coroutine outlives the call, and a reference could dangle.
Task<> LiveEvents::Host(std::string eventId) {
    co_await Get(eventId).Run();
    // The event is still on the call stack.
    co_await NextFrame();
    _events.erase(eventId);
}

} // namespace qd::server
