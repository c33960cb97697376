/*
 * Looks up texts in the current language, by two routes over the same Translations. GetTranslation
 * takes a term at run time, logs a miss and lets the caller choose what stands in for it. The
 * LocalizedTerms functions each pass one fixed term to Translations::Get and bypass that log and
 * that choice. None of them stores its result, so every call looks the term up again.
 */
#include "foundation/text/localization.h"

#include "foundation/logging/logger.h"
#include "platform/engine/translations.h"

namespace qd {

std::string Localization::GetTranslation(const std::string& term, bool returnInputTermAsBackup) {
    // A translation that is found but empty is returned as it is; only a missing one goes on to
    // the warning.
    if (auto translation = Translations::Find(term)) return *translation;
    Logging::GetLog("Localization").Warn("Translation for term \"{}\" was not found.", term);
    // Returning the term keeps a label readable; with false, the caller gets an empty text and can
    // test for it.
    return returnInputTermAsBackup ? term : std::string();
}

std::string LocalizedTerms::TermsDialogDescription() {
    return Translations::Get("TermsDialogDescription");
}

std::string LocalizedTerms::CONFIRM() {
    return Translations::Get("CONFIRM");
}

// The term has blanks where the function's name has underscores; the lookup goes by the term, so
// renaming the function changes no text.
std::string LocalizedTerms::Terms_of_service() {
    return Translations::Get("Terms of service");
}

std::string LocalizedTerms::Next_ad_in() {
    return Translations::Get("Next ad in");
}

std::string LocalizedTerms::PLAY_MATCH() {
    return Translations::Get("PLAY MATCH");
}

std::string LocalizedTerms::Win() {
    return Translations::Get("Win");
}

std::string LocalizedTerms::Something_went_wrong() {
    return Translations::Get("Something went wrong");
}

std::string LocalizedTerms::WAITING_FOR_THE_START() {
    return Translations::Get("WAITING FOR THE START");
}

std::string LocalizedTerms::WAITING_FOR_NEXT_ROUND() {
    return Translations::Get("WAITING FOR NEXT ROUND");
}

std::string LocalizedTerms::Players() {
    return Translations::Get("Players");
}

std::string LocalizedTerms::Goal() {
    return Translations::Get("Goal");
}

std::string LocalizedTerms::Too_many_reactions() {
    return Translations::Get("Too many reactions");
}

std::string LocalizedTerms::Match_is_starting() {
    return Translations::Get("Match is starting");
}

// This term does contain underscores, unlike the ones with blanks above, so a term cannot be
// derived from its function's name by a rule.
std::string LocalizedTerms::event_start_message() {
    return Translations::Get("event_start_message");
}

std::string LocalizedTerms::event_start_title() {
    return Translations::Get("event_start_title");
}

std::string LocalizedTerms::Your_goal_chance() {
    return Translations::Get("Your goal chance");
}

std::string LocalizedTerms::Your_defense() {
    return Translations::Get("Your defense");
}

std::string LocalizedTerms::ReachTierToUnlockKey() {
    return Translations::Get("ReachTierToUnlockKey");
}

std::string LocalizedTerms::left() {
    return Translations::Get("left");
}

// The colon is part of the term; the last underscore of the name stands for it.
std::string LocalizedTerms::NEW_CARDS_IN_() {
    return Translations::Get("NEW CARDS IN:");
}

std::string LocalizedTerms::NEXT_EVENT_STARTS_IN() {
    return Translations::Get("NEXT EVENT STARTS IN");
}

std::string LocalizedTerms::Profile() {
    return Translations::Get("Profile");
}

std::string LocalizedTerms::PACKS() {
    return Translations::Get("PACKS");
}

std::string LocalizedTerms::NarratorCardUpgradeA() {
    return Translations::Get("NarratorCardUpgradeA");
}

std::string LocalizedTerms::NarratorCardUpgradeB() {
    return Translations::Get("NarratorCardUpgradeB");
}

std::string LocalizedTerms::NarratorCardUpgradeC() {
    return Translations::Get("NarratorCardUpgradeC");
}

std::string LocalizedTerms::NarratorCardAssignmentA() {
    return Translations::Get("NarratorCardAssignmentA");
}

std::string LocalizedTerms::NarratorCardAssignmentB() {
    return Translations::Get("NarratorCardAssignmentB");
}

std::string LocalizedTerms::NarratorCardAssignmentC() {
    return Translations::Get("NarratorCardAssignmentC");
}

} // namespace qd
