/*
 * Mirrors the card detail model into outputs and rows for the view, and passes the view's actions
 * back as model changes or commands. The card, the team and the levels arrive separately and are
 * drawn separately, the team with a look at the current card. The actions do no work themselves:
 * controllers that listen to the model answer them, and the result returns through the same
 * subscriptions.
 */
#include "dashboard_pages/card_detail/card_detail_presenter.h"

#include <fmt/format.h>

#include "dashboard_pages/line_up/card_slot_rows.h"
#include "foundation/text/text_icons.h"

namespace qd {

void CardDetailPresenter::Initialize() {
    Bind(_tab, _model->CurrentTab);
    Bind(_upgradeTabContext, _model->UpgradeTabContext);
    // The filter lets only a present card through, which the handler's unchecked dereference
    // depends on.
    _model->DetailedCard.WhereTrue().Subscribe(
        *this, [this](const std::optional<DetailedCardData>& card) { DrawCard(*card); });
    _model->Team.Subscribe(*this, &CardDetailPresenter::DrawMembers);
    _model->CardUpgradeSuccess.Subscribe(*this, [this] {
        // A card that was just upgraded is at level 1 or more, so it may take a position without
        // waiting for the next redraw.
        _assignShown = true;
        _levelZeroShown = false;
        Q_EMIT upgradeSucceeded();
    });
    // The list of levels is set up on the upgrade tab's first showing, and from then on follows every new list.
    _model->CurrentTab.WhereEquals(CardDetailTab::Upgrade).First().DelayFrames(10).Subscribe(*this, [this] {
        _model->CardUpgradeStats.Subscribe(*this, &CardDetailPresenter::DrawLevels);
    });
}

void CardDetailPresenter::DrawCard(const DetailedCardData& card) {
    _cardId = card.CardId;
    _card = card.Tile;
    _stats = card.CardStats;
    _name = card.NamePanelText;
    _cardType = card.CardType;
    _level = card.CardLevel;
    // Has to be set before the two flags below, which read it back through unowned().
    _unowned = card.CardOwnership == CardOwnership::Unowned;
    _onMaxLevel = card.IsOnMaxLevel;
    _callingForUpgrade = card.CallingForUpgrade;
    _upgradeCost = fmt::format("<size=20>{}</size> <size=22>{}</size>", QuendrelTextIcons::GlintCoinsNoShadow,
                               card.RequiredCoinsForNextUpgrade);
    // At most one of the two is true. An unowned card shows neither, an owned one at level 0 shows
    // the level hint, and an owned one at level 2 may be assigned.
    _assignShown = !unowned() && card.CardLevel != 0;
    _levelZeroShown = !unowned() && card.CardLevel == 0;
    _position = card.CurrentTeamPosition ? ToString(*card.CurrentTeamPosition) : "";
}

void CardDetailPresenter::DrawMembers(const TeamGameCardWithStatsModel& members) {
    const auto& card = _model->DetailedCard.Value();
    if (!card) return;
    using enum TeamPosition;
    // A keeper fits a single position, while a card of another type is offered the three striker
    // positions.
    _members.Set(CardSlotRows(members, card->CardType == CardType::Keeper
                                           ? std::vector{Keeper}
                                           : std::vector{FirstStriker, SecondStriker, ThirdStriker}));
}

void CardDetailPresenter::DrawLevels(const std::vector<LevelCardStatsCellModel>& levels) {
    std::vector<Row> rows;
    // The binding follows the order of the fields in LevelCardStatsCellModel, so reordering them
    // there would mix up the values here.
    for (const auto& [stats, highlighted, level] : levels)
        rows.push_back(
            {QVariantMap{{"stats", QVariant::fromValue(stats)}, {"highlighted", highlighted}, {"level", level}}});
    _levels.Set(std::move(rows));
    // Signalled after the rows are set, so that a view reacting to it finds the new list.
    Q_EMIT levelsReloaded();
}

void CardDetailPresenter::showTab(const QString& tab) {
    // The text must name a CardDetailTab, YourTeam or Upgrade; for other text the parse result is
    // empty and value() throws.
    Handle([&] { _model->CurrentTab.Set(ParseEnum<CardDetailTab>(tab.toStdString()).value()); });
}

void CardDetailPresenter::showUpgrade() {
    Handle([this] {
        _model->CurrentTab.Set(CardDetailTab::Upgrade);
        // A card opened from the store left the context at Purchase, so changing the tab alone
        // would keep the purchase bar.
        _model->UpgradeTabContext.Set(UpgradeTabContext::Upgrade);
    });
}

void CardDetailPresenter::showMember(int cardId) {
    // Takes the same way as a fresh request, so the page refills with the member and returns to
    // the YourTeam tab.
    Handle([&] { _model->CardDetailRequested.Execute(cardId); });
}

void CardDetailPresenter::assign(const QString& position) {
    Handle([&] { _model->CardAssignmentRequested.Execute(SlotPosition(position)); });
}

void CardDetailPresenter::upgrade() {
    Handle([this] { _model->CardUpgradeRequested.Execute(cardId()); });
}

} // namespace qd
