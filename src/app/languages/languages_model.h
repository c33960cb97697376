#pragma once

#include "platform/runtime/property.h"

namespace qd {

struct LanguagesModel {
    /// The language's name, not its code; empty until the saved language has been applied.
    Property<std::string> CurrentAppLanguage;
    /// Asks for the next language.
    Command<> RequestLanguageChange;
};

} // namespace qd
