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
    std::multimap<CardRarity, GameCardModelPtr> ordered;
    for (const GameCardModelPtr& card : cards) ordered.emplace(card->CardRarity, card);

    std::vector<Row> rows;
    for (const auto& [rarity, card] : ordered) {
        const int count =
            card->ProgressAnimation ? card->ProgressAnimation->IncreaseInQuantity : card->CurrentCardQuantity;
        rows.push_back({QVariantMap{{"card", QVariant::fromValue(card)}, {"count", count}}});
    }
    return rows;
}

int SummaryRowFor(int index) {
    return index < 12 ? index / 4 : 0;
}

QVariantList SummaryRows(const std::vector<Row>& cards) {
    QVariantList rows(3);
    for (int index = 0; index < std::ssize(cards); ++index) {
        QVariantMap card = cards[index].Item.toMap();
        card["index"] = index;
        QVariantList row = rows[SummaryRowFor(index)].toList();
        row.append(card);
        rows[SummaryRowFor(index)] = row;
    }
    return rows;
}

/// Those that the currencies bar shows.
std::vector<std::pair<Currency, int>> BarCurrencies(const std::vector<DropCurrency>& dropped) {
    std::vector<std::pair<Currency, int>> amounts;
    for (const auto& [code, amount] : dropped) {
        const auto currency = ParseCurrencyCode(code);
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
    if (!active()) return;
    _model->ClosePage.Execute();
    for (const auto& [currency, amount] : BarCurrencies(_model->CurrenciesContent.Value()))
        _messages->Publish(EmitCurrenciesEvent{currency, amount, currenciesOrigin()});
}

void DropRevealViewPresenter::OnCreate() {
    Bind(_phase, _currentPhase);
    if (_config->ApplyProgressAnimation)
        for (const GameCardModelPtr& card : _model->CardsForCardStack.Value())
            if (!card->ProgressAnimation)
                Logging::GetLog("DropRevealView").Error("Expecting gameCardModel with not null ProgressAnimation data");
    _stack.Set(RowsByRarity(_model->CardsForCardStack.Value()));
    _cardsLeft = _stack.rowCount();
    const std::vector<Row> summary = RowsByRarity(_model->CardsForSummary.Value());
    _summaryRows = SummaryRows(summary);
    _summaryCount = static_cast<int>(summary.size());
    _summary.Set(summary);
    for (const auto& [currency, amount] : BarCurrencies(_model->CurrenciesContent.Value()))
        _currencies.Append({QVariantMap{{"currency", ToView<QString>(currency)}, {"amount", amount}}});
    _model->ViewIsVisible.Set(true);
}

void DropRevealViewPresenter::tap() {
    Handle([this] {
        switch (_currentPhase.Value()) {
        case RevealPhase::PackNotOpenYet:
            _currentPhase.Set(RevealPhase::PackIsOpen);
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

void DropRevealViewPresenter::RemoveTopCard() {
    _topCard = topCard() + 1;
    _cardsLeft = cardsLeft() - 1;
    if (cardsLeft() == 0) _currentPhase.Set(RevealPhase::Summary);
    else CardRevealEffect();
}

Task<> DropRevealViewPresenter::CardRevealEffect() {
    // Each run acts on the card it took at its start, which stays in the deck's rows once tapped away.
    const int index = topCard();
    if (index >= _stack.rowCount()) co_return;
    if (!_firstCardEffectPlayed) co_await Delay(350ms);
    _firstCardEffectPlayed = true;
    Q_EMIT cardRevealed(index);

    co_await Delay(200ms);
    if (_config->ApplyProgressAnimation) Q_EMIT cardProgressStarted(index);
}

Task<> DropRevealViewPresenter::DisplaySummaryCards() {
    while (summaryCardsShown() < _summary.rowCount()) {
        co_await Delay(150ms);
        _summaryCardsShown = summaryCardsShown() + 1;
    }
}

} // namespace qd
