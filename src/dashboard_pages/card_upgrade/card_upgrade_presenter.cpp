/*
 * Draws the upgrade from CardUpgradeModel: subscriptions redraw each part as its property changes,
 * and the screen's two calls go back through Handle. The level text alone runs ahead of the model,
 * as updateLevelText shows the new level while the model keeps the old one.
 */
#include "dashboard_pages/card_upgrade/card_upgrade_presenter.h"

#include "domain/card_views/card_art.h"

namespace qd {
namespace {

std::string LevelText(int level) {
    return level == 0 ? "-" : std::to_string(level);
}

} // namespace

double AfterValuePivot(int afterValue) {
    // Only the value after the upgrade counts: 9 gives 0.9, 10 gives 0.75, 999 gives 0.7 and 1000
    // gives 0.5.
    if (afterValue < 10) return 0.9;
    if (afterValue < 100) return 0.75;
    return afterValue < 1000 ? 0.7 : 0.5;
}

void CardUpgradePresenter::OnCreate() {
    // WhereTrue holds back the empty optionals that the model starts with, so the handler may
    // dereference without a check.
    _model->AvatarAssetAddressImage.WhereTrue().Subscribe(
        *this, [this](const std::optional<std::string>& address) { _portrait = *address; });
    CombineLatest(_model->AvatarBgAssetAddress, _model->CardRarity)
        .Subscribe(*this, [this](const std::optional<std::string>& address, CardRarity rarity) {
            _background = CardArt::Background(rarity, address.value_or(""));
            _rarity = rarity;
        });
    Bind(_active, _model->Active);
    _model->CardType.Subscribe(*this, [this](CardType type) { _keeper = type == CardType::Keeper; });
    _model->UpgradeValues.WhereTrue().Subscribe(
        *this, [this](const std::optional<UpgradeValues>& values) { DrawValues(*values); });
    _model->UpgradeHexagons.WhereTrue().Subscribe(
        *this, [this](const std::optional<UpgradeHexagons>& hexagons) { DrawGrids(*hexagons); });
    _model->LevelBeforeUpgrade.Subscribe(*this, [this](int level) { _levelText = LevelText(level); });
}

void CardUpgradePresenter::DrawValues(const UpgradeValues& values) {
    const auto row = [](int before, int after) {
        return Row{QVariantMap{{"before", before}, {"after", after}, {"pivot", AfterValuePivot(after)}}};
    };
    _values.Set({row(values.BeforeUpgradeValue1, values.AfterUpgradeValue1),
                 row(values.BeforeUpgradeValue2, values.AfterUpgradeValue2),
                 row(values.BeforeUpgradeValue3, values.AfterUpgradeValue3),
                 row(values.BeforeUpgradeValue4, values.AfterUpgradeValue4)});
}

void CardUpgradePresenter::DrawGrids(const UpgradeHexagons& hexagons) {
    // Read once, at drawing time: a change of type alone does not redraw the grids, so the type
    // has to be in the model before the hexagons.
    const CardType type = _model->CardType.Value();
    const auto grid = [type](const std::vector<int>& red, const std::vector<int>& green,
                             const std::vector<int>& reflexes) {
        return type == CardType::Keeper ? CardStats{.CardType = type, .Reflexes = reflexes}
                                        : CardStats{.CardType = type, .RedSegments = red, .GreenSegments = green};
    };
    _gridBefore =
        grid(hexagons.BeforeUpgradeRedSegments, hexagons.BeforeUpgradeGreenSegments, hexagons.BeforeUpgradeReflexes);
    _gridAfter =
        grid(hexagons.AfterUpgradeRedSegments, hexagons.AfterUpgradeGreenSegments, hexagons.AfterUpgradeReflexes);
}

void CardUpgradePresenter::updateLevelText() {
    // Counted from the model and not from the shown text, so a second call changes nothing: from 3
    // it gives 4 each time, and from 0 the dash becomes 1.
    Handle([this] { _levelText = LevelText(_model->LevelBeforeUpgrade.Value() + 1); });
}

void CardUpgradePresenter::close() {
    Handle([this] { _model->Active.Set(false); });
}

} // namespace qd
