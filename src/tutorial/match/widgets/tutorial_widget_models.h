#pragma once

#include "foundation/presenters/ui_models.h"
#include "platform/runtime/command.h"

namespace qd {

// What the steps lay over the match screen.

struct TapButtonModel : UIWidgetModel {
    Command<> OnButtonTap;
};

struct TutorialHintModel : UIWidgetModel {
    Property<std::string> HintText;
};

struct TutorialOverlaysModel {
    /// The filter tags whose overlays are shown.
    Property<std::vector<std::string>> VisibleOverlayFilters;
};

struct TutorialTooltipDialogModel : UIWidgetModel {};

} // namespace qd
