#pragma once

#include <string>

namespace qd {

namespace Localization {
/// In the current language. A missing term is warned of, and gives itself or else an empty text.
std::string GetTranslation(const std::string& term, bool returnInputTermAsBackup = true);
} // namespace Localization

namespace LocalizedTerms {
/// Each the translation of its fixed term in the current language, without a warning when it has none.
std::string TermsDialogDescription();
std::string CONFIRM();
std::string Terms_of_service();
std::string Next_ad_in();
std::string PLAY_MATCH();
std::string Win();
std::string Something_went_wrong();
std::string WAITING_FOR_THE_START();
std::string WAITING_FOR_NEXT_ROUND();
std::string Players();
std::string Goal();
std::string Too_many_reactions();
std::string Match_is_starting();
std::string event_start_message();
std::string event_start_title();
std::string Your_goal_chance();
std::string Your_defense();
std::string ReachTierToUnlockKey();
std::string left();
std::string NEW_CARDS_IN_();
std::string NEXT_EVENT_STARTS_IN();
std::string Profile();
std::string PACKS();
std::string NarratorCardUpgradeA();
std::string NarratorCardUpgradeB();
std::string NarratorCardUpgradeC();
std::string NarratorCardAssignmentA();
std::string NarratorCardAssignmentB();
std::string NarratorCardAssignmentC();
} // namespace LocalizedTerms

} // namespace qd
