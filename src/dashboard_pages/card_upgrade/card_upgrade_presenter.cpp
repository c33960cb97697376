#include "dashboard_pages/card_upgrade/card_upgrade_presenter.h"

namespace qd {

double AfterValuePivot(int afterValue) {
    if (afterValue < 10) return 0.9;
    if (afterValue < 100) return 0.75;
    return afterValue < 1000 ? 0.7 : 0.5;
}

void CardUpgradePresenter::OnCreate() {
    _model->UpgradeValues.WhereTrue().Subscribe(
        *this, [this](const std::optional<CardUpgradeValues>& values) { Draw(*values); });
    Bind(_active, _model->Active);
}

void CardUpgradePresenter::Draw(const CardUpgradeValues& values) {
    const CardStats& before = values.Before.Stats;
    const CardStats& after = values.After.Stats;
    const auto row = [&](const char* name, int CardStats::* value) {
        return Row{QVariantMap{{"name", name},
                               {"before", before.*value},
                               {"after", after.*value},
                               {"pivot", AfterValuePivot(after.*value)}}};
    };
    _values.Set({row("skill", &CardStats::Skill), row("hype", &CardStats::Hype), row("bonus", &CardStats::Bonus),
                 after.CardType == CardType::Keeper ? row("defence", &CardStats::Defence)
                                                    : row("accuracy", &CardStats::Accuracy)});
    _statsBefore = before;
    _statsAfter = after;
    ShowCard(values.Before);
}

void CardUpgradePresenter::ShowCard(const CardAtLevel& card) {
    _card = card.Tile;
    _levelText = card.Tile->Level == 0 ? "-" : std::to_string(card.Tile->Level);
}

void CardUpgradePresenter::updateLevelText() {
    Handle([this] { ShowCard(_model->UpgradeValues.Value().value().After); });
}

void CardUpgradePresenter::close() {
    Handle([this] { _model->Active.Set(false); });
}

} // namespace qd
