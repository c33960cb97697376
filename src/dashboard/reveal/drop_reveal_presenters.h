#pragma once

#include <QPointF>
#include <deque>

#include "dashboard/reveal/drop_reveal_model.h"
#include "domain/config/config_records.h"
#include "foundation/presenters/ui_presenters.h"
#include "platform/runtime/message_broker.h"

namespace qd {

enum class RevealPhase { PackNotOpenYet, PackIsOpen, Summary };

class DropRevealPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    /// Every type but the standard pack has the premium look.
    QD_OUTPUT(bool, premium)
    QD_OUTPUT(QString, packPicture)
    /// Where on the canvas the dropped currencies fly from when the page closes.
    QD_INPUT(QPointF, currenciesOrigin)

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "Drop Reveal"; }
    void Initialize() override;
    void Close() override;

    Inject<DropRevealPageModel> _model{this};
    Inject<MessageBroker> _messages{this};
};

/// The course of one reveal. The view's timelines call in at their key frames.
class DropRevealViewPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// {card, count}, from the lowest rarity up.
    QD_ROWS(stack)
    QD_ROWS(summary)
    /// The summary's three rows of {card, count, index}: four cards each, and any beyond twelve in the first.
    QD_OUTPUT(QVariantList, summaryRows)
    QD_OUTPUT(int, summaryCount)
    /// {currency, amount}
    QD_ROWS(currencies)
    QD_OUTPUT(QString, phase)
    /// The stack's rows before this one have been tapped away.
    QD_OUTPUT(int, topCard)
    /// The visible one included.
    QD_OUTPUT(int, cardsLeft)
    QD_OUTPUT(bool, topCardCountShown)
    QD_OUTPUT(int, summaryCardsShown)
    QD_OUTPUT(bool, tappingAllowed)
    QD_OUTPUT(bool, tapCloses)

public:
    Q_INVOKABLE void onTapButtonClicked();
    Q_INVOKABLE void proceedToDropSummary();
    Q_INVOKABLE void lastCardWasRevealed() { proceedToDropSummary(); }
    Q_INVOKABLE void allowTapping() { _tappingAllowed = true; }
    Q_INVOKABLE void allowTapToClose() { _tapCloses = true; }
    Q_INVOKABLE void displayTopCardCount() { _topCardCountShown = true; }
    Q_INVOKABLE void displaySummaryCards();

    /// Cards 0-3 go to the first row, 4-7 to the second, 8-11 to the third, and any beyond to the first again.
    static int SummaryRowFor(int index);

Q_SIGNALS:
    void cardRevealed(int index);
    void cardProgressStarted(int index);
    void closeRequested();

private:
    void OnCreate() override;
    void ConfigureDroppedCardsForCardStack(const std::vector<GameCardModelPtr>& cards);
    void ConfigureDroppedCardsForSummary(const std::vector<GameCardModelPtr>& cards);
    /// The stack row at the head of the deck.
    std::optional<int> TopCard() const;
    std::optional<int> PopTopCard();
    void RemoveTopCard();
    void UpdateCardsCountdown();
    Task<> CardRevealEffect();
    Task<> DisplaySummaryCards();

    Inject<DropRevealPageModel> _model{this};
    Inject<ProgressAnimationConfig> _config{this};
    Property<RevealPhase> _currentPhase;
    /// The stack rows still in the deck, the top one first.
    std::deque<int> _deck;
    bool _firstCardEffectPlayed = false;
};

} // namespace qd
