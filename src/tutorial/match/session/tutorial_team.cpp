#include "tutorial/match/session/tutorial_team.h"

#include <span>

#include "domain/cards/card_configurations.h"
#include "domain/config/tutorial_config.h"

namespace qd {
namespace {

constexpr int CardLevel = 5;
constexpr std::size_t StrikerCount = 3;

template <class Configuration>
auto AttributesOf(const Configuration* card, bool hypeEnabled) {
    auto attributes = card ? card->GetCardAttributes(CardLevel) : std::nullopt;
    if (attributes && !hypeEnabled) attributes->Hype = 0;
    return attributes;
}

} // namespace

std::optional<TutorialTeam> TutorialTeam::Of(const TutorialMatchConfig& match, const CardConfigurations& cards) {
    const auto keeper = AttributesOf(cards.KeeperCardConfigurationByCardId(match.KeeperId), match.HypeEnabled);
    if (!keeper || match.StrikerIds.size() < StrikerCount) return std::nullopt;

    TutorialTeam team{*keeper};
    for (const int id : std::span(match.StrikerIds).first(StrikerCount)) {
        const auto striker = AttributesOf(cards.StrikerCardConfigurationByCardId(id), match.HypeEnabled);
        if (!striker) return std::nullopt;
        team.Strikers.push_back(*striker);
    }
    return team;
}

} // namespace qd
