/*
 * Shows the stack's model to the view and runs the flight of new packs into the stack. A call for
 * new packs makes the stack visible and has the view launch them; the view reports each landing,
 * which raises the count by one. After the last landing and a pause, the presenter asks through
 * the model for the proper position and the real count.
 */
#include "dashboard/pack_stack/open_ready_stack_presenter.h"

#include "domain/containers/unlocking_configs_model.h"
#include "platform/runtime/timers.h"

namespace qd {

void OpenReadyStackPresenter::OnCreate() {
    _model->TopContainer.Subscribe(*this, &OpenReadyStackPresenter::ShowTopContainer);
    Bind(_count, _model->StackCount);
    _model->DisplayMode.Subscribe(*this, [this](StackDisplayMode mode) {
        // Set before the next line, which reads it back through phantom().
        _phantom = mode == StackDisplayMode::Phantom;
        _shown = !phantom() && _model->TopContainer.Value();
    });
    _model->AnimateNewPremiumPacks.Subscribe(
        *this, [this](NewPacksAnimation packs) { AnimateNewPacks(DropRevealType::PremiumPack, packs); });
    _model->AnimateNewStandardPacks.Subscribe(
        *this, [this](NewPacksAnimation packs) { AnimateNewPacks(DropRevealType::StandardPack, packs); });
    _model->RequestNewPacksAnimationStateCheck.Subscribe(*this, &OpenReadyStackPresenter::SettleUnlessPacksFly);
}

void OpenReadyStackPresenter::ShowTopContainer(const OpenReadyContainerPtr& container) {
    // Without a pack the last tier and picture stay as they are.
    if (container) {
        _tier = container->Tier;
        _picture = QString::fromStdString(MatchPackPictureOf(container->DropRevealType));
    }
    // A phantom stack may have been made visible for a flight, so a change of the top pack must
    // not hide it.
    if (!phantom()) _shown = container != nullptr;
}

void OpenReadyStackPresenter::open() {
    Handle([this] {
        if (const OpenReadyContainerPtr& top = _model->TopContainer.Value()) _model->RequestOpenContainer.Execute(top);
    });
}

Task<> OpenReadyStackPresenter::AnimateNewPacks(DropRevealType kind, NewPacksAnimation animation) {
    if (!_model->TopContainer.Value()) _picture = QString::fromStdString(MatchPackPictureOf(kind));
    _shown = true;
    _receiving = true;
    // Counted before the delay, so that a settle check within it already sees these packs. Flights
    // add up: 3 standard and 2 premium packs settle after the fifth landing.
    _packsInFlight += animation.Count;
    co_await Delay(100ms);
    Q_EMIT packsLaunched(QString::fromStdString(MatchPackPictureOf(kind)), animation.Origin, animation.Count);
}

void OpenReadyStackPresenter::packLanded() {
    Handle([this] {
        _model->StackCount.Set(_model->StackCount.Value() + 1);
        // The check runs again after the pause, because another flight may have begun meanwhile.
        if (--_packsInFlight == 0) After(*this, 1.9s, [this] { SettleUnlessPacksFly(); });
    });
}

void OpenReadyStackPresenter::SettleUnlessPacksFly() {
    if (_packsInFlight > 0) return;
    _receiving = false;
    _model->RequestRecomputingAppropriateStackPosition.Execute();
    _model->RequestObservingRealCountDataIfPossible.Execute();
}

} // namespace qd
