#include "domain/card_views/card_stats_presenter.h"

#include "domain/cards/card_stats.h"

namespace qd {
namespace {

Row Number(const QString& name, const QString& text, int change = 0) {
    return {QVariantMap{{"name", name}, {"text", text}, {"change", change}}};
}

std::vector<Row> EmptyNumbers(bool keeper) {
    return {Number("skill", "-"), Number("hype", "-"), Number("bonus", "-"),
            Number(keeper ? "defence" : "accuracy", "-")};
}

std::vector<Row> Numbers(const CardStatsModel& stats) {
    const bool difference = stats.StatValuesType == CardStats::ValueType::Difference;
    const auto number = [difference](const QString& name, int value, const QString& suffix = {}) {
        const QString text = QString::number(value) + suffix;
        return difference ? Number(name, value > 0 ? '+' + text : text, value) : Number(name, text);
    };

    std::vector rows{number("skill", stats.Skill), number("hype", stats.Hype), number("bonus", stats.Bonus)};
    if (stats.CardType == CardType::Striker) rows.push_back(number("accuracy", stats.Accuracy, "%"));
    else if (!difference) rows.push_back(number("defence", stats.Defence)); // two reaches are compared on the grid
    return rows;
}

} // namespace

void CardStatsPresenter::OnCreate() {
    _stats.Subscribe(*this, [this](const QVariant&) { Draw(); });
    _emptyCardType.Subscribe(*this, [this](const QString&) { Draw(); });
}

void CardStatsPresenter::Draw() {
    const QVariant& stats = _stats.Value();
    _numbers.Set(stats.canConvert<CardStatsModel>() ? Numbers(stats.value<CardStatsModel>())
                                                    : EmptyNumbers(emptyCardType() == "Keeper"));
}

void CardGoalPresenter::OnCreate() {
    _stats.Subscribe(*this, [this](const QVariant&) { Draw(); });
    _reachOnly.Subscribe(*this, [this](bool) { Draw(); });
}

void CardGoalPresenter::Draw() {
    const auto stats = _stats.Value().value<CardStatsModel>();
    const bool keeper = stats.CardType == CardType::Keeper;
    HexagonGridPresenter& goal = *grid();
    goal.SetGridRenderMode(keeper && reachOnly() ? GridRenderMode::RenderOnlyActive : GridRenderMode::RenderAll);
    goal.ResetAllHexagons();
    goal.SetRole(keeper ? PlayerRole::Keeper : PlayerRole::Striker);
    goal.SetStrikerGrid(stats.RedSegments, stats.GreenSegments);
    if (!keeper) return;

    HexagonPresenter& centre = *goal.GetHexagonAt(HexagonGridUtils::GetPositionFromId(HexagonGridUtils::CentreCellId));
    centre.SetContext(HexagonContext::Player);
    centre.SetState(HexagonState::Active);
    goal.HighlightReflexes(centre.GridPosition(), stats.Reflexes);
}

} // namespace qd
