/*
 * Copies a card model into the tile's outputs and runs the count-up of newly gained copies.
 * Configure takes each new model, and playProgressAnimation starts a chain in which CountUp shows
 * one step and schedules the next. The chain lives in the _countUp scope, so releasing that scope
 * drops the pending step.
 */
#include "domain/card_views/game_card_presenter.h"

#include "domain/card_views/card_art.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/timers.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("GameCardPresenter");

// Larger gains use shorter steps: 9 copies take 10 steps of 125 ms, or 1.25 s, and 100 copies take
// 101 steps of 25 ms, about 2.5 s.
std::chrono::milliseconds StepTime(int copiesGained) {
    if (copiesGained < 10) return 125ms;
    if (copiesGained < 50) return 90ms;
    return copiesGained < 100 ? 55ms : 25ms;
}

} // namespace

void GameCardPresenter::OnCreate() {
    _card.Subscribe(*this, [this](const QVariant& card) { Configure(card.value<GameCardModelPtr>()); });
}

void GameCardPresenter::Configure(GameCardModelPtr model) {
    // A step still pending for the old card must not run on the new model, or on none. The dropped
    // step can no longer reset the step length, so that is done here.
    _countUp->Release();
    _stepMilliseconds = 0;
    _model = std::move(model);
    _hasCard = _model != nullptr;
    // Without a model only hasCard tells the view so; the other outputs keep the last card's
    // values.
    if (!_model) return;

    _cardId = _model->CardId;
    _name = _model->NamePanelText;
    _cardType = _model->CardType;
    _rarity = _model->CardRarity;
    _tier = _model->Tier;
    _levelText = _model->Level == 0 ? "-" : std::to_string(_model->Level);
    _countryCode = _model->CountryCode;
    _unowned = _model->DisplayAsUnowned;
    _blackOverlay = _model->DisplayBlackOverlayOverCardImage;
    _portrait = _model->CardImageAssetAddress;
    _background = CardArt::Background(_model->CardRarity, _model->BackgroundAssetAddress);
    _frame = CardArt::Frame(_model->CardRarity);
    _showProgressBar = _model->ShowProgressBar;
    _onMaxLevel = _model->IsOnMaxLevel;
    _callingForUpgrade = _model->CallingForUpgrade;
    _progress = Fraction(_model->CurrentCardQuantity);
    _progressText = fmt::format("{}/{}", _model->CurrentCardQuantity, _model->RequiredCardsForNextUpgrade);
}

qreal GameCardPresenter::Fraction(int quantity) const {
    const int required = _model->RequiredCardsForNextUpgrade;
    // With 4 required, 3 copies give 0.75 and 5 give 1. A requirement of 0 gives an empty bar
    // instead of a division by zero.
    return required > 0 ? std::clamp(qreal(quantity) / required, 0.0, 1.0) : 0;
}

void GameCardPresenter::requestDetail() {
    Handle([this] {
        // The local pointer keeps the model alive while the command runs, even if the tile gets
        // another card.
        if (const auto model = _model) model->CardDetailRequested.Execute(model->CardId);
    });
}

void GameCardPresenter::playProgressAnimation() {
    Handle([this] {
        if (!_model || !_model->ProgressAnimation)
            return Log.Error("Trying to play progress animation on card without progress animation data");
        // A second call starts over instead of running two chains at once.
        _countUp->Release();
        CountUp(0);
    });
}

void GameCardPresenter::CountUp(int step) {
    const auto model = _model; // the callback may replace the tile's model
    const auto& animation = *model->ProgressAnimation;
    // Step 0 shows the old quantity, so a gain of 3 shows steps 0 to 3 and finishes on the call
    // with step 4.
    if (step > animation.IncreaseInQuantity) {
        _stepMilliseconds = 0;
        if (animation.AnimationFinished) animation.AnimationFinished();
        return;
    }
    const auto stepTime = StepTime(animation.IncreaseInQuantity);
    // With 8 copies, a gain of 3 and 10 required, the text runs 8/10, 9/10, 10/10, 11/10, while
    // the fill heads for 0.9 and then stays at 1. The upgrade call appears at 10/10.
    const int count = model->CurrentCardQuantity + step;
    const int target = model->RequiredCardsForNextUpgrade;
    _stepMilliseconds = stepTime.count();
    _progressText = fmt::format("{}/{}", count, target);
    // The view runs the fill over one step from where the last step left it.
    _progress = Fraction(count + 1);
    _callingForUpgrade = count >= target;
    _sounds->PlaySound("progress");
    Q_EMIT counted();
    After(*_countUp, stepTime, [this, step] { CountUp(step + 1); });
}

} // namespace qd
