#pragma once

#include "dashboard_pages/card_detail/card_detail_model.h"
#include "foundation/presenters/ui_presenters.h"

namespace qd {

class CardDetailPresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(int, cardId)
    QD_OUTPUT(QVariant, card)
    QD_OUTPUT(QVariant, stats)
    QD_OUTPUT(QString, name)
    QD_OUTPUT(QString, cardType)
    QD_OUTPUT(int, level)
    QD_OUTPUT(bool, unowned)
    QD_OUTPUT(bool, onMaxLevel)
    QD_OUTPUT(bool, callingForUpgrade)
    /// The coin and the coins of the next level, to follow the upgrade button's term.
    QD_OUTPUT(QString, upgradeCost)
    /// Whether the card may take a position, or has first to reach level 1.
    QD_OUTPUT(bool, assignShown)
    QD_OUTPUT(bool, levelZeroShown)
    /// The name of a `CardDetailTab`.
    QD_OUTPUT(QString, tab)
    /// The name of an `UpgradeTabContext`.
    QD_OUTPUT(QString, upgradeTabContext)
    /// The positions that suit the card.
    QD_ROWS(members)
    /// The name of the card's own position; empty when it is not in the line-up.
    QD_OUTPUT(QString, position)
    QD_ROWS(levels)

public:
    Q_INVOKABLE void showTab(const QString& tab);
    /// The upgrade tab with its upgrade bar, also for a card that was opened in the store.
    Q_INVOKABLE void showUpgrade();
    Q_INVOKABLE void showMember(int cardId);
    Q_INVOKABLE void assign(const QString& position);
    Q_INVOKABLE void upgrade();

Q_SIGNALS:
    void levelsReloaded();
    void upgradeSucceeded();

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "CardDetail"; }
    void Close() override { _model->Active.Set(false); }
    void Initialize() override;

    void DrawCard(const DetailedCardData& card);
    void DrawMembers(const TeamGameCardWithStatsModel& members);
    void DrawLevels(const std::vector<LevelCardStatsCellModel>& levels);

    Inject<CardDetailModel> _model{this};
};

} // namespace qd
