#pragma once

#include <string>

namespace qd {

namespace Localization {
/// In the current language. A missing term is warned of, and gives itself or else an empty text.
std::string GetTranslation(const std::string& term, bool returnInputTermAsBackup = true);
} // namespace Localization

namespace LocalizedTerms {
std::string Something_went_wrong();
} // namespace LocalizedTerms

} // namespace qd
