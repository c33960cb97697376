#include "dashboard_pages/card_upgrade/card_upgrade_presenter.h"

#include "domain/card_views/card_stats_presenter.h"
#include "foundation/text/game_theme_colors.h"

namespace qd {

void CardUpgradePresenter::OnCreate() {
    _model->UpgradeValues.WhereTrue().Subscribe(
        *this, [this](const std::optional<CardUpgradeValues>& values) { Draw(*values); });
    Bind(_active, _model->Active);
}

void CardUpgradePresenter::Draw(const CardUpgradeValues& values) {
    const CardStats& before = values.Before.Stats;
    const CardStats& after = values.After.Stats;
    const auto row = [&](const char* name, int CardStats::* value) {
        const int gain = values.Gains.*value;
        const QString suffix = value == &CardStats::Accuracy ? "%" : "";
        return Row{QVariantMap{{"name", name},
                               {"before", before.*value},
                               {"after", after.*value},
                               {"gain", QString::fromStdString(CardStatsText::Signed(gain)) + suffix},
                               {"gainColor", GameThemeColors::CardStatsColor(gain)}}};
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
