/*
 * Binds the detail dialog's model to properties that QML reads, and turns calls from QML back into
 * commands on that model. It decides nothing about unlocking or prices. The countdown is the one
 * output put together from two model values.
 */
#include "dashboard/drop_detail/drop_detail_presenter.h"

#include "foundation/text/text_icons.h"

namespace qd {

void DropDetailPresenter::Initialize() {
    // Show dereferences the container without a test, so null ones are filtered out here.
    _model->CurrentDropContainer.WhereTrue().Subscribe(*this, &DropDetailPresenter::Show);
    _model->CurrentDropContainerState.Subscribe(*this, &DropDetailPresenter::StartCountdownIfAppropriate);
    Bind(_price, _model->InstantUnlockGemPrice);
    // A price of 30 becomes the gems' icon directly followed by "30".
    Bind(_gemsPrice, _model->InstantUnlockGemPrice.Select(
                         [](int price) { return QString(QuendrelTextIcons::Gems) + QString::number(price); }));
    Bind(_tier, _model->Tier);
    Bind(_deliveryTime, _model->StaticDeliveryTime);
    Bind(_picture, _model->TopContainerAssetAddress);
    Bind(_content, _model->DropContainerContent);
    Bind(_action, _model->DropDetailAction);
    Bind(_adState, _model->AdButtonState);
    Bind(_adText, _model->AdButtonText);
}

void DropDetailPresenter::Show(const LockableContainerPtr& container) {
    // Each reveal type other than StandardPack counts as premium, including one added later.
    _premium = container->DropRevealType != DropRevealType::StandardPack;
}

void DropDetailPresenter::StartCountdownIfAppropriate(LockableContainer::State state) {
    // Once the countdown has ended, its label keeps the last time it showed until the next list of packs.
    const std::optional<DateTime>& unlocksAt = _model->CurrentDropContainerUnlocksAt.Value();
    // The end time is read only when a state arrives, so the model's CurrentDropContainerUnlocksAt
    // has to be set before its state.
    const bool counts = state == LockableContainer::State::Unlocking && unlocksAt;
    _unlocksAt = counts ? QVariant::fromValue(*unlocksAt) : QVariant();
}

void DropDetailPresenter::dismiss() {
    Handle([this] { _model->Active.Set(false); });
}

void DropDetailPresenter::watchAd() {
    Handle([this] { _model->RequestAd.Execute(); });
}

void DropDetailPresenter::countdownFinished() {
    Handle([this] { _model->RequestDropContainerStateUpdate.Execute(); });
}

void DropDetailPresenter::Request(Command<LockableContainerPtr> DropDetailModel::* command) {
    Handle([&] {
        // Without a container on show the request is dropped, so subscribers to these commands are
        // not handed null from here.
        if (const LockableContainerPtr& shown = _model->CurrentDropContainer.Value())
            ((*_model).*command).Execute(shown);
    });
}

} // namespace qd
