#include "match_view/chat/send_limit.h"

#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"

namespace qd {

namespace {
constexpr std::size_t MaxMessagesInInterval = 3;
} // namespace

bool SendLimit::TrySend() {
    std::erase_if(_sendTimes, [this](Seconds sent) { return sent + _window <= Time::Elapsed(); });
    if (_sendTimes.size() >= MaxMessagesInInterval) {
        _toasts.ShowNew(Localization::GetTranslation("Too many reactions"));
        return false;
    }
    _sendTimes.push_back(Time::Elapsed());
    return true;
}

} // namespace qd
