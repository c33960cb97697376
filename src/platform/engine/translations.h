#pragma once

#include <optional>
#include <string>

#include "platform/runtime/property.h"

/// The texts of assets/locale by term, in the process's current language. Main thread only.
namespace qd::Translations {

/// "en" until another is set.
const Property<std::string>& Language();
/// False, and nothing changes, for a language that is not shipped.
bool SetLanguage(const std::string& code);

std::optional<std::string> Find(const std::string& term);
/// A missing term is reported and stands in for its text.
std::string Get(const std::string& term);

} // namespace qd::Translations
