#pragma once

#include "platform/runtime/command.h"

namespace qd {

/// A moment of the session that remote configuration can name as the trigger of a feature.
enum class QDEvent { PlayerReturnedToDashboardFromFinishedMatch };

struct QDEventsModel {
    Command<QDEvent> NewEvent;
};

namespace QDEventExtensions {

/// By exact name.
inline std::optional<QDEvent> FromString(std::string_view name) {
    if (name != "PlayerReturnedToDashboardFromFinishedMatch") return std::nullopt;
    return QDEvent::PlayerReturnedToDashboardFromFinishedMatch;
}

} // namespace QDEventExtensions
} // namespace qd
