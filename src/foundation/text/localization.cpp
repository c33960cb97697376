#include "foundation/text/localization.h"

#include "foundation/logging/logger.h"
#include "platform/engine/translations.h"

namespace qd {

std::string Localization::GetTranslation(const std::string& term, bool returnInputTermAsBackup) {
    if (auto translation = Translations::Find(term)) return *translation;
    Logging::GetLog("Localization").Warn("Translation for term \"{}\" was not found.", term);
    return returnInputTermAsBackup ? term : std::string();
}

std::string LocalizedTerms::Something_went_wrong() {
    return Translations::Get("Something went wrong");
}

} // namespace qd
