#pragma once

#include "platform/runtime/property.h"

namespace qd {

enum class UIState { Idle, Loading, Error, Empty };

struct UIWidgetModel {
    Property<bool> Active;
    /// Empty until the widget's controller gives one.
    Property<std::optional<UIState>> WidgetState;
};

struct UIDialogModel : UIWidgetModel {};

struct PageModel {
    Property<bool> Active;
    Command<> CloseCommand;
};

} // namespace qd
