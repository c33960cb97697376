#pragma once

#include "domain/cards/card_stats.h"
#include "platform/engine/presenter.h"

namespace qd {

struct CardStatsComparisonModel {
    int ComparingCardCurrentLevel = 0;
    CardType ComparingCardType = CardType::Keeper;
    /// Absolute values.
    CardStats MainCardStats;
    /// Difference values.
    CardStats ComparisonCardStats;
};

/// What the two blocks of the comparison draw.
struct CardStatsComparison {
    CardType Type = CardType::Keeper;
    /// The main card's numbers; none draws dashes.
    std::optional<CardStats> MainNumbers;
    /// The cells or reflexes on the main card's goal; none draws a bare goal.
    std::optional<CardStats> MainGoal;
    CardStats Comparison;
};

/// A card without a level has no numbers yet: a keeper still shows his reflexes, a striker a bare goal.
CardStatsComparison CompareCardStats(const CardStatsComparisonModel& model);

/// One card's stats beside another card's differences.
class CardStatsComparisonPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, cardType)
    /// `CardStatsModel`s, or nothing for dashes and a bare goal.
    QD_OUTPUT(QVariant, mainNumbers)
    QD_OUTPUT(QVariant, mainGoal)
    QD_OUTPUT(QVariant, comparison)

public:
    void Configure(const CardStatsComparisonModel& model);
};

} // namespace qd
