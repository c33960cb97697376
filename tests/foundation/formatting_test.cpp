/*
 * Pins down the exact text that the foundation code produces for numbers, countdowns, prices,
 * versions, records, currencies, translated terms and errors. Most tests are tables of input and
 * expected output, run through one function in a loop. Two of them touch shared static services:
 * the price test listens to the console for the steps of a calculation, and the translation test
 * switches the current language. The error tests also go the other way, parsing wire codes back
 * into types.
 */
#include <gtest/gtest.h>

#include "foundation/build_info/build_meta_data.h"
#include "foundation/errors/qd_error.h"
#include "foundation/records/feedback_popup_history.h"
#include "foundation/records/open_profile_request.h"
#include "foundation/text/formatting.h"
#include "foundation/text/localization.h"
#include "foundation/text/text_icons.h"
#include "platform/engine/translations.h"
#include "platform/runtime/console.h"
#include "platform/runtime/owner.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {
namespace {

TEST(Formatting, NumbersGroupByThree) {
    // A space is set before the last three digits and before the three ahead of them, and there
    // the grouping stops: 1234567890 gives "1234 567 890", with four digits left in front. INT_MIN
    // is here because its magnitude does not fit in an int, so negating it as an int would
    // overflow.
    const std::map<int, std::string> cases{{0, "0"},
                                           {999, "999"},
                                           {1000, "1 000"},
                                           {123'456, "123 456"},
                                           {1'000'000, "1 000 000"},
                                           {1'234'567'890, "1234 567 890"},
                                           {-123, "-123"},
                                           {INT_MIN, "-2147 483 648"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberFormatter::Format(number), text);
}

TEST(Formatting, CountdownsDropLeadingZeroUnits) {
    // Fractions are cut, not rounded, so 59.9 stays at 59s, and a negative time shows as 0s. Once
    // a larger unit appears, the smaller ones follow even at zero. For 93784 the parts are 86400 +
    // 7200 + 180 + 4, which gives 1d 2h 3m 4s.
    const std::map<double, std::string> cases{{-5, "0s"},
                                              {59.9, "59s"},
                                              {60, "1m 0s"},
                                              {3600, "1h 0m 0s"},
                                              {86'399, "23h 59m 59s"},
                                              {86'400, "1d 0h 0m 0s"},
                                              {93'784, "1d 2h 3m 4s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeFormatting::CountDownFormat(Seconds(seconds)), text);
}

TEST(Formatting, AMultipliedPriceKeepsItsCurrencyAndSide) {
    // The result takes its decimal mark, its number of decimals and the text around the number
    // from the original: "$4.5" doubled is "$9.0", and "0,99 €" keeps its comma. Grouping marks
    // are dropped, so "¥1,200" becomes "¥2400". Three decimals are reduced to two, and a tie goes
    // to the even digit: 0.125 gives 0.12, while 0.125 × 3 = 0.375 gives 0.38.
    const std::vector<std::tuple<RealMoneyPrice, int, std::string>> cases{{{"$0.99", 0.99}, 3, "$2.97"},
                                                                          {{"0,99 €", 0.99}, 3, "2,97 €"},
                                                                          {{"4.50", 4.5}, 2, "9.00"},
                                                                          {{"¥1,200", 1200}, 2, "¥2400"},
                                                                          {{"kr. 1.099,50", 1099.5}, 2, "kr. 2199,00"},
                                                                          {{"KD 0.125", 0.125}, 1, "KD 0.12"},
                                                                          {{"KD 0.125", 0.125}, 3, "KD 0.38"},
                                                                          {{"$0.99", 0.99}, 1, "$0.99"},
                                                                          {{"0.99 €", 0.99}, 3, "2.97 €"},
                                                                          {{"0.99", 0.99}, 3, "2.97"},
                                                                          {{"$4.5", 4.5}, 2, "$9.0"},
                                                                          {{"$4.50", 4.5}, 3, "$13.50"},
                                                                          {{"US$ 0.99 USD", 0.99}, 2, "US$ 1.98 USD"}};
    for (const auto& [price, multiplier, text] : cases)
        EXPECT_EQ(NumberFormatter::FormatRealMoneyMultiplied(price, multiplier), text);
}

TEST(Formatting, AMultipliedPriceTellsHowItWasMade) {
    Owner listening;
    std::vector<std::string> lines;
    Console::Listen(listening, [&](LogType, const std::string& line) {
        // The prefix filter keeps unrelated console output away from the comparison below, which
        // fixes the order of the lines as well as their wording.
        if (line.starts_with("[DISCOUNT]")) lines.push_back(line);
    });
    // The return value is not needed here. The product 0.375 is chosen because it differs from its
    // rounded form, so the log has to show both 0.375 and 0.38.
    NumberFormatter::FormatRealMoneyMultiplied({"$0.125", 0.125}, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"[DISCOUNT] original price value: 0.125",
                                               "[DISCOUNT] original price text: $0.125", "[DISCOUNT] multiplier: 3",
                                               "[DISCOUNT] multiplied price value: 0.375",
                                               "[DISCOUNT] multiplied price value rounded to two decimals: 0.38",
                                               "[DISCOUNT] currency symbol text: $ and its index in regex 0",
                                               "[DISCOUNT] actually used text: $0.38"}));
}

TEST(Formatting, TheVersionNamesItsBuild) {
    // The branch is set from the start but stays hidden until there is a commit hash. With a hash
    // it follows the slash, and once a build number is set, "#57" takes its place.
    BuildMetaData build{.GitBranchName = "main", .Version = "2.0.1"};
    EXPECT_EQ(build.FullVersionText(), "2.0.1");
    build.GitCommitHash = "ab12cd3";
    EXPECT_EQ(build.FullVersionText(), "2.0.1 (ab12cd3/main)");
    build.CloudBuildBuildNumber = 57;
    EXPECT_EQ(build.FullVersionText(), "2.0.1 (ab12cd3 #57)");
}

TEST(Formatting, DismissalsUseTheTwelveHourClock) {
    // The hour 22 is written as 10 with no morning or evening mark, so the two halves of the day
    // look alike in this text. The separator also follows the last entry, which leaves ", " before
    // the bracket. The parse result is dereferenced directly, so the literal must remain a date
    // that parses.
    const FeedbackPopupHistory history{true, {*ParseDateTime("2027-03-01 22:30:05")}};
    EXPECT_TRUE(history.Description().ends_with("Dismissals: [2027 March 01 10:30:05, ]"));
}

TEST(Formatting, CurrenciesShowTheirIconAndAPlainAmount) {
    using namespace QuendrelTextIcons;
    // The amount stays ungrouped, 12500 and not "12 500" as NumberFormatter would write it. Real
    // money has no icon format and returns a fixed text without the amount. Fans use a sprite tag
    // where the other icons are characters of a font.
    const std::vector<std::pair<Currency, std::string>> cases{
        {Currency::GlintCoins, "<font=\"qdicons\">C</font> 12500"},
        {Currency::GlintGems, "<font=\"qdicons\">D</font> 12500"},
        {Currency::Energy, "<font=\"qdicons\">B</font> 12500"},
        {Currency::Fans, "<sprite=0> 12500"},
        {Currency::RealMoney, "No currency format"}};
    for (const auto& [currency, text] : cases) EXPECT_EQ(FormatForCurrency(currency, 12500), text);
    EXPECT_EQ(IconByCharacter('C'), GlintCoinsNoShadow);
    EXPECT_EQ(IconByCharacter('9'), Goals);
    EXPECT_EQ(FansIcon(), Fans);
}

TEST(Formatting, EveryFixedTermIsTranslated) {
    // The table holds function pointers, not results, so each term is looked up after the language
    // has been set. The key is written out because it can differ from the function's name, as in
    // NEW_CARDS_IN_ and "NEW CARDS IN:".
    const std::vector<std::pair<std::string (*)(), std::string>> terms{
        {LocalizedTerms::TermsDialogDescription, "TermsDialogDescription"},
        {LocalizedTerms::CONFIRM, "CONFIRM"},
        {LocalizedTerms::Terms_of_service, "Terms of service"},
        {LocalizedTerms::Next_ad_in, "Next ad in"},
        {LocalizedTerms::PLAY_MATCH, "PLAY MATCH"},
        {LocalizedTerms::Win, "Win"},
        {LocalizedTerms::Something_went_wrong, "Something went wrong"},
        {LocalizedTerms::WAITING_FOR_THE_START, "WAITING FOR THE START"},
        {LocalizedTerms::WAITING_FOR_NEXT_ROUND, "WAITING FOR NEXT ROUND"},
        {LocalizedTerms::Players, "Players"},
        {LocalizedTerms::Goal, "Goal"},
        {LocalizedTerms::Too_many_reactions, "Too many reactions"},
        {LocalizedTerms::Match_is_starting, "Match is starting"},
        {LocalizedTerms::event_start_message, "event_start_message"},
        {LocalizedTerms::event_start_title, "event_start_title"},
        {LocalizedTerms::Your_goal_chance, "Your goal chance"},
        {LocalizedTerms::Your_defense, "Your defense"},
        {LocalizedTerms::ReachTierToUnlockKey, "ReachTierToUnlockKey"},
        {LocalizedTerms::left, "left"},
        {LocalizedTerms::NEW_CARDS_IN_, "NEW CARDS IN:"},
        {LocalizedTerms::NEXT_EVENT_STARTS_IN, "NEXT EVENT STARTS IN"},
        {LocalizedTerms::Profile, "Profile"},
        {LocalizedTerms::PACKS, "PACKS"},
        {LocalizedTerms::NarratorCardUpgradeA, "NarratorCardUpgradeA"},
        {LocalizedTerms::NarratorCardUpgradeB, "NarratorCardUpgradeB"},
        {LocalizedTerms::NarratorCardUpgradeC, "NarratorCardUpgradeC"},
        {LocalizedTerms::NarratorCardAssignmentA, "NarratorCardAssignmentA"},
        {LocalizedTerms::NarratorCardAssignmentB, "NarratorCardAssignmentB"},
        {LocalizedTerms::NarratorCardAssignmentC, "NarratorCardAssignmentC"}};
    // Going through two languages would expose an accessor that held on to its first text,
    // wherever the translations differ. English comes last and is the language still set when the
    // test returns.
    for (const std::string language : {"es", "en"}) {
        ASSERT_TRUE(Translations::SetLanguage(language));
        for (const auto& [accessor, term] : terms) {
            // This must stop the test when a term is missing, because the next line dereferences
            // the result of the same lookup.
            ASSERT_TRUE(Translations::Find(term)) << language << ": " << term;
            EXPECT_EQ(accessor(), *Translations::Find(term)) << term;
        }
    }
}

TEST(Formatting, AProfileRequestIsItsTwoFields) {
    // The third request shares the id and differs by one letter in the name, so a comparison by id
    // alone would fail. Equal requests must also hash equally, which hashed containers rely on.
    const OpenProfileRequest request{"7F2A", "Rival"}, same{"7F2A", "Rival"}, other{"7F2A", "Rivals"};
    EXPECT_EQ(request, same);
    EXPECT_NE(request, other);
    EXPECT_EQ(std::hash<OpenProfileRequest>()(request), std::hash<OpenProfileRequest>()(same));
    EXPECT_EQ(fmt::format("{}", request), "OpenProfileRequest { PlayerId = 7F2A, PlayerName = Rival }");
}

TEST(Errors, EveryBackendCodeSurvivesTheWire) {
    EXPECT_EQ(ToWireValue(BackendErrorType::InGameProductAlreadyPurchased), "E_IN_GAME_PRODUCT_ALREADY_PURCHASED");
    // Tying a wire text to the number 107 makes a shift in the enumeration visible, which the loop
    // below could miss.
    EXPECT_EQ(ParseBackendErrorType("E_SESSION_TICKET_EXPIRED"), static_cast<BackendErrorType>(107));
    // The round trip fails if a value has no parseable text or if two values share one, since the
    // text can lead back to just one of them. A type added after 107 needs a higher bound here to
    // be covered.
    for (int value = 0; value <= 107; ++value) {
        const auto type = static_cast<BackendErrorType>(value);
        EXPECT_EQ(ParseBackendErrorType(ToWireValue(type)), type);
    }
    // An unknown code gives an empty result, not a default type. The bare prefix and the near miss
    // "E_NOTFOUND" show that the match is not a loose one.
    for (const char* unknown : {"", "E_", "E_NOTFOUND", "E_NEW_CODE"}) EXPECT_FALSE(ParseBackendErrorType(unknown));
}

TEST(Errors, PrintWhatTheyHave) {
    // Type and message are joined by ": ", and an empty or absent half takes the separator with
    // it.
    EXPECT_EQ(BackendError("Lost").ToString(), "Lost");
    EXPECT_EQ(BackendError(BackendErrorType::Conflict, "").ToString(), "Conflict");
    // A code given as a string is kept as it came, so it can still be printed although it maps to
    // no known type.
    const BackendError unknown(std::string("E_NEW"), "Why");
    EXPECT_EQ(unknown.ToString(), "E_NEW: Why");
    EXPECT_FALSE(unknown.ErrorTypeAsBackendErrorType());

    // The dollar sign is literal text between the two halves. Without logs the description keeps
    // its trailing space. With logs, "Logs: " is added and each entry brings its own leading
    // space, hence the two spaces before "Info". Entries keep the order in which they were given.
    EXPECT_EQ(QDError({"Script", "No"}, {}).Description, "Script - $No. ");
    EXPECT_EQ(QDError({"Script", "No"}, {{"Info", "a"}, {"Error", "b"}}).Description,
              "Script - $No. Logs:  Info: a. Error: b.");
}

} // namespace
} // namespace qd
