#include "dashboard/pack_stack/open_ready_stack_presenter.h"

#include "platform/runtime/timers.h"

namespace qd {
namespace {

/// Boxes have no picture of their own, and look like the best pack.
QString PictureOf(DropRevealType type) {
    return type == DropRevealType::StandardPack ? "T1_matchPack_standard_pack" : "T1_matchPack_premium_pack";
}

} // namespace

void OpenReadyStackPresenter::OnCreate() {
    _model->TopContainer.Subscribe(*this, &OpenReadyStackPresenter::ShowTopContainer);
    Bind(_count, _model->StackCount);
    _model->DisplayMode.Subscribe(*this, [this](StackDisplayMode mode) {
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
    if (container) {
        _tier = container->Tier;
        _picture = PictureOf(container->DropRevealType);
    }
    if (!phantom()) _shown = container != nullptr;
}

void OpenReadyStackPresenter::open() {
    Handle([this] {
        if (const OpenReadyContainerPtr& top = _model->TopContainer.Value()) _model->RequestOpenContainer.Execute(top);
    });
}

Task<> OpenReadyStackPresenter::AnimateNewPacks(DropRevealType kind, NewPacksAnimation animation) {
    if (!_model->TopContainer.Value()) _picture = PictureOf(kind);
    _shown = true;
    _packsInFlight += animation.Count;
    co_await Delay(100ms);
    Q_EMIT packsLaunched(PictureOf(kind), animation.Origin, animation.Count);
}

void OpenReadyStackPresenter::packLanded() {
    Handle([this] {
        _model->StackCount.Set(_model->StackCount.Value() + 1);
        if (--_packsInFlight == 0) After(*this, 1.9s, [this] { SettleUnlessPacksFly(); });
    });
}

void OpenReadyStackPresenter::SettleUnlessPacksFly() {
    if (_packsInFlight > 0) return;
    _model->RequestRecomputingAppropriateStackPosition.Execute();
    _model->RequestObservingRealCountDataIfPossible.Execute();
}

} // namespace qd
