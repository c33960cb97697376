/*
 * Decides which of a card's stats the comparison draws, as a plain value from CompareCardStats,
 * and then hands them to QML as variants.
 */
#include "dashboard_pages/card_upgrade/card_stats_comparison_presenter.h"

namespace qd {
namespace {

QVariant ViewOf(const std::optional<CardStats>& stats) {
    return stats ? QVariant::fromValue(*stats) : QVariant();
}

} // namespace

CardStatsComparison CompareCardStats(const CardStatsComparisonModel& model) {
    const bool keeper = model.ComparingCardType == CardType::Keeper;
    CardStatsComparison shown{.Type = model.ComparingCardType, .Comparison = model.ComparisonCardStats};
    if (model.ComparingCardCurrentLevel == 0) {
        if (keeper) shown.MainGoal = model.MainCardStats;
        return shown;
    }
    shown.MainNumbers = model.MainCardStats;
    shown.MainGoal = model.MainCardStats;
    // MainGoal is a copy of its own, so clearing it leaves the reflexes in MainNumbers. A keeper
    // at level 1 thus has numbers, and a goal without reflexes.
    if (keeper) shown.MainGoal->Reflexes.clear();
    return shown;
}

void CardStatsComparisonPresenter::Configure(const CardStatsComparisonModel& model) {
    const CardStatsComparison shown = CompareCardStats(model);
    _cardType = ToView<QString>(shown.Type);
    _mainNumbers = ViewOf(shown.MainNumbers);
    _mainGoal = ViewOf(shown.MainGoal);
    _comparison = QVariant::fromValue(shown.Comparison);
}

} // namespace qd
