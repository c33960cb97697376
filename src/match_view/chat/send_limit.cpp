#include "match_view/chat/send_limit.h"

#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"

namespace qd {

namespace {
constexpr std::size_t MaxMessagesInInterval = 3;
} // namespace

bool SendLimit::MaySend() {
    if (_sendTimes.Items().size() < MaxMessagesInInterval) return true;
    // From the newest back: those of the window count, the older ones are forgotten.
    const DateTime windowStart = Time::UtcNow() - std::chrono::round<TimeSpan>(_window);
    std::size_t counted = 0;
    for (const DateTime sent : std::vector(_sendTimes.Items().rbegin(), _sendTimes.Items().rend())) {
        if (sent > windowStart) ++counted;
        else _sendTimes.Remove(sent);
    }
    if (counted < MaxMessagesInInterval) return true;
    _toasts.ShowNew(Localization::GetTranslation("Too many reactions"));
    return false;
}

} // namespace qd
