#pragma once

#include "domain/cards/game_card_creator_service.h"
#include "match/hud/widget_models.h"
#include "match/session/match_page_config.h"
#include "platform/engine/presenter.h"

namespace qd {

class CardsPanelPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    /// The slots step back while the shot is taken.
    QD_OUTPUT(bool, small)

Q_SIGNALS:
    void roleAnnounced(QString role);
    /// A side starts its round part with a bonus to play.
    void bonusAnimated(bool isPlayer);

private:
    void OnCreate() override;
    void OnEnable() override;
    void AdjustSize(RoundState state);

    Inject<CardsPanelModel> _model{this};
    Inject<MatchPageConfig> _config{this};
};

/// One side's slot.
class CardContainer : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(bool, isPlayer)
    QD_OUTPUT(bool, hasCard)
    QD_OUTPUT(QVariant, card)
    /// The card of the next part, so that its pictures are drawn before it is dealt.
    QD_OUTPUT(QVariant, nextCard)
    QD_OUTPUT(QVariant, stats)
    QD_OUTPUT(int, power)
    /// Of the card shown.
    QD_OUTPUT(QString, cardType)

public:
    /// Of the card shown; none without one.
    std::optional<int> CardId() const { return _gameCard ? std::optional(_gameCard->CardId()) : std::nullopt; }
    Q_INVOKABLE void animateBonus() { Q_EMIT bonusGiven(); }

Q_SIGNALS:
    void powerRose();
    void powerFell();
    /// The contest of the cells took all of it: "PowerFail" for a striker card, "HypeFail" for a keeper card.
    void cardEffect(QString trigger);
    void bonusGiven();

private:
    void OnCreate() override;
    void ConfigureGameCard(const CardAttributes& attributes);
    GameCardPtr CreateCard(const CardAttributes& attributes) const;
    void SetPower(int power);

    Inject<CardsPanelModel> _model{this};
    Inject<GameCardCreatorService> _cardCreator{this};
    GameCardPtr _gameCard;
    std::optional<int> _nextCardId;
};

} // namespace qd
