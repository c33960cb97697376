#include "domain/content/reward_tickets.h"

#include "platform/runtime/console.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {
namespace {

/// Custom data holds only texts, so a list arrives as a text of JSON.
template <class T>
void MapListInText(JsonMap& map, std::string_view name, std::vector<T>& list) {
    std::string text = ToJsonText(list);
    map(name, text);
    if (map.IsReading()) list = FromJsonText<std::vector<T>>(text);
}

template <class Ticket>
std::optional<Ticket> ReadTicket(const ItemInstance& item) {
    try {
        auto ticket = FromJsonText<Ticket>(ToJsonText(item.CustomData));
        ticket.ItemInstanceId = item.ItemInstanceId;
        return ticket;
    } catch (const JsonError& error) {
        // Not as an exception: that would ask for a crash report at every start for as long as the ticket is held.
        Console::Write(LogType::Error,
                       fmt::format("Unable to read reward ticket {}. {}", item.ItemInstanceId, error.what()));
        return std::nullopt;
    }
}

} // namespace

void EventRewardTicket::MapJson(JsonMap& map) {
    map("position", Position);
    map("points", Points);
    map("eventType", EventType);
    MapListInText(map, "currency", CurrencyRewards);
}

void WeeklyGroupRewardTicket::MapJson(JsonMap& map) {
    map("position", Position);
    map("fans", Fans);
    map("eventType", EventType);
    MapListInText(map, "currency", CurrencyRewards);
    MapListInText(map, "items", ItemRewards);
}

std::optional<EventRewardTicket> CreateEventRewardTicket(const ItemInstance& item) {
    auto ticket = ReadTicket<EventRewardTicket>(item);
    if (ticket) std::erase(ticket->EventType, '"');
    return ticket;
}

std::optional<WeeklyGroupRewardTicket> CreateWeeklyGroupRewardTicket(const ItemInstance& item) {
    return ReadTicket<WeeklyGroupRewardTicket>(item);
}

} // namespace qd
