#pragma once

#include "platform/runtime/property.h"

namespace qd {

struct ToastMessageModel {
    Property<std::string> Message;
    /// In seconds; a toast with none stays until it is killed.
    Property<float> TimeToLive;
    /// Removes the toast at once.
    Command<> Kill;
};

using ToastMessagePtr = std::shared_ptr<ToastMessageModel>;

} // namespace qd
