/*
 * Runs a reveal from the closed pack to the summary. On creation the view presenter copies the
 * page model's cards into rows sorted by rarity and then reports itself visible. The first tap
 * opens the pack, later ones take cards off the deck, and the last card gone leads to the summary,
 * where a tap can ask to close. The page presenter picks the pack's look and, on closing, sends
 * the dropped currencies to the currencies bar.
 */
#include "dashboard/reveal/drop_reveal_presenters.h"

#include "dashboard/bars/currencies_bar_model.h"
#include "domain/containers/unlocking_configs_model.h"
#include "domain/player/currency_codes.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/timers.h"

namespace qd {
namespace {

/// Equal rarities keep their order.
std::vector<Row> RowsByRarity(const std::vector<GameCardModelPtr>& cards) {
    // Sorted by the enumerators' values, so their order in CardRarity decides which card comes up
    // first.
    std::multimap<CardRarity, GameCardModelPtr> ordered;
    for (const GameCardModelPtr& card : cards) ordered.emplace(card->CardRarity, card);

    std::vector<Row> rows;
    for (const auto& [rarity, card] : ordered) {
        // With progress data, the count is the copies gained rather than the quantity on the card.
        const int count =
            card->ProgressAnimation ? card->ProgressAnimation->IncreaseInQuantity : card->CurrentCardQuantity;
        rows.push_back({QVariantMap{{"card", QVariant::fromValue(card)}, {"count", count}}});
    }
    return rows;
}

QVariantList SummaryRows(const std::vector<Row>& cards) {
    QVariantList rows(3);
    for (int index = 0; index < std::ssize(cards); ++index) {
        QVariantMap card = cards[index].Item.toMap();
        // The place in the whole summary, which can differ from the place in the row: card 12
        // comes fifth in the first row, after cards 0 to 3.
        card["index"] = index;
        // The list is a copy taken out of the variant, so it has to be put back once the card is
        // appended.
        QVariantList row = rows[DropRevealViewPresenter::SummaryRowFor(index)].toList();
        row.append(card);
        rows[DropRevealViewPresenter::SummaryRowFor(index)] = row;
    }
    return rows;
}

/// Those that the currencies bar shows.
std::vector<std::pair<Currency, int>> BarCurrencies(const std::vector<DropCurrency>& dropped) {
    std::vector<std::pair<Currency, int>> amounts;
    for (const auto& [code, amount] : dropped) {
        const auto currency = ParseCurrencyCode(code);
        // A code that yields no currency matches none of the three, so the dereference below has a
        // value.
        if (currency == Currency::GlintCoins || currency == Currency::GlintGems || currency == Currency::Energy)
            amounts.emplace_back(*currency, amount);
    }
    return amounts;
}

} // namespace

void DropRevealPagePresenter::Initialize() {
    Bind(_premium, _model->PreloadDropRevealPageType.Select(
                       [](DropRevealType type) { return type != DropRevealType::StandardPack; }));
    Bind(_packPicture, _model->PreloadDropRevealPageType.Select(
                           [](DropRevealType type) { return QString::fromStdString(MatchPackPictureOf(type)); }));
}

void DropRevealPagePresenter::Close() {
    // Without this, closing an inactive page would send the currencies to the bar again.
    if (!active()) return;
    _model->ClosePage.Execute();
    // Can still be read after ClosePage, because the controller's handler leaves CurrenciesContent
    // as it is.
    for (const auto& [currency, amount] : BarCurrencies(_model->CurrenciesContent.Value()))
        _messages->Publish(EmitCurrenciesEvent{currency, amount, currenciesOrigin()});
}

int DropRevealViewPresenter::SummaryRowFor(int index) {
    // Integer division: 7 / 4 gives row 1. Without the bound, 12 / 4 would give 3, past the last
    // row.
    return index < 12 ? index / 4 : 0;
}

// The lists are read once, without subscribing, so they must be set before the view is created.
// The page controller fills them before it makes the page active.
void DropRevealViewPresenter::OnCreate() {
    Bind(_phase, _currentPhase);
    ConfigureDroppedCardsForCardStack(_model->CardsForCardStack.Value());
    ConfigureDroppedCardsForSummary(_model->CardsForSummary.Value());
    // The view has coins and energy items, and skips every other currency.
    for (const auto& [currency, amount] : BarCurrencies(_model->CurrenciesContent.Value()))
        if (currency != Currency::GlintGems)
            _currencies.Append({QVariantMap{{"currency", ToView<QString>(currency)}, {"amount", amount}}});
    // Comes last because the controller answers it by taking the loading overlay away, and the
    // rows should be in place by then.
    _model->ViewIsVisible.Set(true);
}

void DropRevealViewPresenter::ConfigureDroppedCardsForCardStack(const std::vector<GameCardModelPtr>& cards) {
    // Missing progress data is only logged; the card is still revealed, with its quantity as the
    // count.
    if (_config->ApplyProgressAnimation)
        for (const GameCardModelPtr& card : cards)
            if (!card->ProgressAnimation)
                Logging::GetLog("DropRevealView").Error("Expecting gameCardModel with not null ProgressAnimation data");
    _stack.Set(RowsByRarity(cards));
    // The deck holds row numbers, not cards. Row 0, the lowest rarity, is on top, so the rarest
    // card comes last.
    for (int row = 0; row < _stack.rowCount(); ++row) _deck.push_back(row);
    _cardsLeft = _stack.rowCount();
}

void DropRevealViewPresenter::ConfigureDroppedCardsForSummary(const std::vector<GameCardModelPtr>& cards) {
    const std::vector<Row> summary = RowsByRarity(cards);
    _summaryRows = SummaryRows(summary);
    _summaryCount = static_cast<int>(summary.size());
    _summary.Set(summary);
}

void DropRevealViewPresenter::onTapButtonClicked() {
    Handle([this] {
        switch (_currentPhase.Value()) {
        case RevealPhase::PackNotOpenYet:
            _currentPhase.Set(RevealPhase::PackIsOpen);
            // Opening the pack reveals the first card without taking it off; the next tap removes
            // it.
            CardRevealEffect();
            break;
        case RevealPhase::PackIsOpen: RemoveTopCard(); break;
        case RevealPhase::Summary:
            if (tapCloses()) Q_EMIT closeRequested();
            break;
        }
    });
}

void DropRevealViewPresenter::proceedToDropSummary() {
    Handle([this] { _currentPhase.Set(RevealPhase::Summary); });
}

void DropRevealViewPresenter::displaySummaryCards() {
    Handle([this] { DisplaySummaryCards(); });
}

std::optional<int> DropRevealViewPresenter::TopCard() const {
    if (_deck.empty()) return std::nullopt;
    return _deck.front();
}

std::optional<int> DropRevealViewPresenter::PopTopCard() {
    const std::optional<int> top = TopCard();
    if (top) _deck.pop_front();
    return top;
}

// With three rows, the top card goes to 1, 2 and then 3, the row count, which stands for an empty
// deck. Further taps find nothing to pop and change nothing.
void DropRevealViewPresenter::RemoveTopCard() {
    if (!PopTopCard()) return;
    // The rows stay, so that the one tapped away can leave the deck; the view lays each out by its depth below the top.
    _topCard = TopCard().value_or(_stack.rowCount());
    if (TopCard()) displayTopCardCount();
    UpdateCardsCountdown();
    CardRevealEffect();
}

// Starts at the number of rows and falls with each card removed, so it reaches 0 on the tap that
// empties the deck.
void DropRevealViewPresenter::UpdateCardsCountdown() {
    if (cardsLeft() == 0) return;
    _cardsLeft = cardsLeft() - 1;
    if (cardsLeft() == 0) proceedToDropSummary();
}

Task<> DropRevealViewPresenter::CardRevealEffect() {
    // Each run acts on the card it took at its start, which stays in the deck's rows once tapped away.
    const std::optional<int> top = TopCard();
    if (!top) co_return;
    if (!_firstCardEffectPlayed) co_await Delay(350ms);
    // Set after the wait, so that a run started by a tap within those 350 ms waits too and signals
    // its card after the first one.
    _firstCardEffectPlayed = true;
    Q_EMIT cardRevealed(*top);

    co_await Delay(200ms);
    if (_config->ApplyProgressAnimation) Q_EMIT cardProgressStarted(*top);
}

Task<> DropRevealViewPresenter::DisplaySummaryCards() {
    // Shows one more card every 150 ms, so five cards take 750 ms from zero. Once all are shown,
    // another call ends at once.
    while (summaryCardsShown() < _summary.rowCount()) {
        co_await Delay(150ms);
        _summaryCardsShown = summaryCardsShown() + 1;
    }
}

} // namespace qd
