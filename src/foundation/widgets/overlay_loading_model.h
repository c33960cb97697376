#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

/// While it is active, a spinner covers the whole screen.
struct OverlayLoadingModel : UIWidgetModel {};

} // namespace qd
