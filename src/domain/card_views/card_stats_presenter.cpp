#include "domain/card_views/card_stats_presenter.h"

#include "domain/cards/card_stats.h"

namespace qd {
namespace {

Row Number(const QString& name, const QString& text) {
    return {QVariantMap{{"name", name}, {"text", text}}};
}

std::vector<Row> EmptyNumbers(bool keeper) {
    return {Number("skill", "-"), Number("hype", "-"), Number("bonus", "-"),
            Number(keeper ? "defence" : "accuracy", "-")};
}

std::vector<Row> Numbers(const CardStatsModel& stats) {
    const auto number = [](const QString& name, int value, const QString& suffix = {}) {
        return Number(name, QString::number(value) + suffix);
    };
    return {number("skill", stats.Skill), number("hype", stats.Hype), number("bonus", stats.Bonus),
            stats.CardType == CardType::Keeper ? number("defence", stats.Defence)
                                               : number("accuracy", stats.Accuracy, "%")};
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
