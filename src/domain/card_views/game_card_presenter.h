#pragma once

#include "domain/cards/game_card_model.h"
#include "foundation/sound/sound_system.h"
#include "platform/engine/presenter.h"

namespace qd {

/// A card tile, and the count-up of the copies that a pack or a purchase brought.
class GameCardPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `GameCardModelPtr`.
    QD_INPUT(QVariant, card)
    QD_OUTPUT(bool, hasCard)
    QD_OUTPUT(int, cardId)
    QD_OUTPUT(QString, name)
    QD_OUTPUT(QString, cardType)
    QD_OUTPUT(QString, rarity)
    QD_OUTPUT(int, tier)
    QD_OUTPUT(QString, levelText)
    QD_OUTPUT(QString, countryCode)
    QD_OUTPUT(QString, portrait)
    QD_OUTPUT(QString, background)
    QD_OUTPUT(QString, frame)
    QD_OUTPUT(bool, unowned)
    QD_OUTPUT(bool, blackOverlay)
    QD_OUTPUT(bool, callingForUpgrade)
    QD_OUTPUT(bool, showProgressBar)
    QD_OUTPUT(bool, onMaxLevel)
    QD_OUTPUT(qreal, progress)
    QD_OUTPUT(QString, progressText)
    /// The length of a step while the count-up runs, else 0.
    QD_OUTPUT(int, stepMilliseconds)

public:
    Q_INVOKABLE void requestDetail();
    Q_INVOKABLE void playProgressAnimation();

Q_SIGNALS:
    /// One step of the count-up.
    void counted();

private:
    void OnCreate() override;
    void Configure(GameCardModelPtr model);
    /// Of the bar that these copies fill.
    qreal Fraction(int quantity) const;
    void CountUp(int step);

    Inject<SoundSystem> _sounds{this};
    GameCardModelPtr _model;
    std::shared_ptr<Owner> _countUp = NewScope();
};

} // namespace qd
