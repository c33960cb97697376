/*
 * Turns a card's stats into four text rows, and into painted cells on a goal grid. Both presenters
 * redraw in full whenever one of their inputs changes. The number rows take one of three forms:
 * dashes without stats, plain values, or signed differences. The last form reads the rows already
 * on view, so there the order in which stats arrive matters.
 */
#include "domain/card_views/card_stats_presenter.h"

#include <fmt/format.h>

#include "domain/cards/card_stats.h"
#include "foundation/text/game_theme_colors.h"

namespace qd {
namespace {

// The default colour is the one for a difference of 0, which dashes and absolute numbers share.
Row Number(const QString& name, const QString& text, const QColor& color = GameThemeColors::CardStatsColor(0)) {
    return {QVariantMap{{"name", name}, {"text", text}, {"color", color}}};
}

std::vector<Row> Dashes(bool keeper) {
    return {Number("skill", "-"), Number("hype", "-"), Number("bonus", "-"),
            Number(keeper ? "defence" : "accuracy", "-")};
}

std::vector<Row> AbsoluteNumbers(const CardStatsModel& stats) {
    const auto number = [](const QString& name, int value, const QString& suffix = {}) {
        return Number(name, QString::number(value) + suffix);
    };
    return {number("skill", stats.Skill), number("hype", stats.Hype), number("bonus", stats.Bonus),
            stats.CardType == CardType::Keeper ? number("defence", stats.Defence)
                                               : number("accuracy", stats.Accuracy, "%")};
}

/// A keeper's defence is no difference: its text stays as it was drawn before.
std::vector<Row> SignedNumbers(const CardStatsModel& stats, const std::vector<Row>& before) {
    const auto number = [](const QString& name, int value, const QString& suffix = {}) {
        return Number(name, QString::fromStdString(CardStatsText::Signed(value)) + suffix,
                      GameThemeColors::CardStatsColor(value));
    };
    // Differences of 3, 0 and -2 read "+3", "0" and "-2", and the same value picks the colour.
    std::vector<Row> numbers{number("skill", stats.Skill), number("hype", stats.Hype), number("bonus", stats.Bonus)};
    // The fourth row depends on the kind of card. A keeper's is copied from the rows drawn before,
    // so its absolute stats have to be shown first; without an earlier defence row it is a dash.
    if (stats.CardType == CardType::Striker) numbers.push_back(number("accuracy", stats.Accuracy, "%"));
    else if (const auto old =
                 std::ranges::find_if(before, [](const Row& row) { return row.Item.toMap()["name"] == "defence"; });
             old != before.end())
        numbers.push_back(*old);
    else numbers.push_back(Number("defence", "-"));
    return numbers;
}

} // namespace

std::string CardStatsText::Signed(int difference) {
    return difference > 0 ? fmt::format("+{}", difference) : std::to_string(difference);
}

void CardStatsPresenter::OnCreate() {
    _stats.Subscribe(*this, [this](const QVariant&) { Draw(); });
    _emptyCardType.Subscribe(*this, [this](const QString&) { Draw(); });
}

void CardStatsPresenter::Draw() {
    const QVariant& value = _stats.Value();
    // An empty input ends here, where the kind of card can come only from emptyCardType.
    if (!value.canConvert<CardStatsModel>()) return _numbers.Set(Dashes(emptyCardType() == "Keeper"));
    const auto stats = value.value<CardStatsModel>();
    // The old rows are read before Set replaces them.
    if (stats.StatValuesType == CardStats::ValueType::Difference) _numbers.Set(SignedNumbers(stats, _numbers.Rows()));
    else _numbers.Set(AbsoluteNumbers(stats));
}
// The grid must be set by the time either input triggers a drawing, since Draw dereferences it.
void CardGoalPresenter::OnCreate() {
    _stats.Subscribe(*this, [this](const QVariant&) { Draw(); });
    _reachOnly.Subscribe(*this, [this](bool) { Draw(); });
}

void CardGoalPresenter::Draw() {
    // Without a CardStatsModel in the input, value() gives a default-constructed one.
    const auto stats = _stats.Value().value<CardStatsModel>();
    const bool keeper = stats.CardType == CardType::Keeper;
    HexagonGridPresenter& goal = *grid();
    // A striker's goal is rendered whole, whatever reachOnly says.
    goal.SetGridRenderMode(keeper && reachOnly() ? GridRenderMode::RenderOnlyActive : GridRenderMode::RenderAll);
    goal.CreateGrid();
    goal.SetRole(keeper ? PlayerRole::Keeper : PlayerRole::Striker);
    if (!keeper) return goal.SetStrikerGrid(stats.RedSegments, stats.GreenSegments);

    // The centre cell stands in for the cell that a keeper would choose in a match, and the
    // reflexes are highlighted relative to it.
    HexagonPresenter& centre = *goal.GetHexagonAt(HexagonGridUtils::GetPositionFromId(HexagonGridUtils::CentreCellId));
    centre.SetContext(HexagonContext::Player);
    centre.SetState(HexagonState::Active);
    goal.HighlightReflexes(centre.GridPosition(), stats.Reflexes);
}

} // namespace qd
