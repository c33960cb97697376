#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

struct SettingsDialogModel : UIDialogModel {};

} // namespace qd
