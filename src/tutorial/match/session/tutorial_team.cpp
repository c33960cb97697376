/*
 * Builds the team lent for a tutorial match from card ids, all or nothing. Each card is looked up
 * in the catalogue, read at one fixed level and stripped of hype when the match has none. A
 * missing card or level gives an empty optional, which passes up to the caller in place of a
 * partial team.
 */
#include "tutorial/match/session/tutorial_team.h"

#include <span>

#include "domain/cards/card_configurations.h"
#include "domain/config/tutorial_config.h"

namespace qd {
namespace {

constexpr int CardLevel = 5;
constexpr std::size_t StrikerCount = 3;

template <class Attributes>
std::optional<Attributes> WithHype(std::optional<Attributes> attributes, bool hypeEnabled) {
    // Works on the parameter's own copy, so the catalogue's attributes keep their hype.
    if (attributes && !hypeEnabled) attributes->Hype = 0;
    return attributes;
}

} // namespace

std::optional<KeeperCardAttributes> TutorialCardUtils::GetKeeperCardAttributes(const KeeperCardConfiguration& card,
                                                                               int level, bool hypeEnabled) {
    return WithHype(card.GetCardAttributes(level), hypeEnabled);
}

std::optional<StrikerCardAttributes> TutorialCardUtils::GetStrikerCardAttributes(const StrikerCardConfiguration& card,
                                                                                 int level, bool hypeEnabled) {
    return WithHype(card.GetCardAttributes(level), hypeEnabled);
}

std::optional<TutorialTeam> TutorialTeam::Of(const TutorialMatchConfig& match, const CardConfigurations& cards) {
    const KeeperCardConfiguration* const keeperCard = cards.KeeperCardConfigurationByCardId(match.KeeperId);
    const auto keeper = keeperCard
                            ? TutorialCardUtils::GetKeeperCardAttributes(*keeperCard, CardLevel, match.HypeEnabled)
                            : std::nullopt;
    // The count is checked here because first(StrikerCount) below needs at least that many
    // elements. Of five ids the first three are used; two ids give no team.
    if (!keeper || match.StrikerIds.size() < StrikerCount) return std::nullopt;

    TutorialTeam team{*keeper};
    for (const int id : std::span(match.StrikerIds).first(StrikerCount)) {
        const StrikerCardConfiguration* const card = cards.StrikerCardConfigurationByCardId(id);
        const auto striker =
            card ? TutorialCardUtils::GetStrikerCardAttributes(*card, CardLevel, match.HypeEnabled) : std::nullopt;
        if (!striker) return std::nullopt;
        team.Strikers.push_back(*striker);
    }
    return team;
}

} // namespace qd
