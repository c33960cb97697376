/*
 * Presents the home page, its container slots and its play button to QML. The page presenter
 * assigns containers to slots and signals new arrivals; each slot presenter then shows one
 * container and reports its flight, taps and finished countdown to the shared HomePageModel. The
 * play button works on its own, polling the event list every few frames to keep the time to the
 * next event current.
 */
#include "dashboard/home/home_presenters.h"

#include <fmt/format.h>

#include "foundation/toasts/toast_message_service.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/timers.h"

namespace qd {

void HomePagePresenter::Initialize() {
    Bind(_unclaimedRewards, _rewards->UnclaimedCapaignRewardCount);
    Bind(_gameInProgress, _model->GameInProgress);
    // Until the inventory has been read there is no list, and the slots are left alone instead of
    // being shown as empty.
    _model->DropContainers.Present().Subscribe(*this, &HomePagePresenter::ConfigureSlots);
    FrameLoop::Current().SetTargetFrameRate(60);
}

void HomePagePresenter::play() {
    Handle([this] { _model->PlayButtonClicked.Execute(); });
}

void HomePagePresenter::openCampaign() {
    Handle([this] {
        std::string message;
        if (_pages->EnablePage(_pages->Campaign)) _model->CampaignButtonClicked.Execute();
        else if (_pages->PageMessage(_pages->Campaign, message)) _toasts->ShowNew(message);
    });
}

void HomePagePresenter::ConfigureSlots(const std::vector<LockableContainerPtr>& containers) {
    const std::vector<int> arrivals = _slots.Configure(containers);
    std::vector<Row> rows;
    // A row is made for each slot, even an empty one, so that a row's index equals the slot's
    // index. The slot presenter shows a null container as "Empty".
    for (const LockableContainerPtr& container : _slots.Contents()) rows.push_back({QVariant::fromValue(container)});
    // The rows have to be set before the arrivals are signalled, so that the slot named by the
    // signal already holds its new container.
    _chestSlots.Set(std::move(rows));
    // The exchange gives false only the first time. Packs that were there when the page opened
    // therefore appear without being announced as arrivals.
    if (!std::exchange(_firstUpdateSkipped, true)) return;
    for (const int slot : arrivals) Q_EMIT containerArrived(slot);
}

void DropContainerSlotPresenter::OnCreate() {
    _container.Subscribe(*this, &DropContainerSlotPresenter::Configure);
    // A slot rebuilt in mid-flight does not hold the others up.
    OnRelease([this] { Arrive(false); });
}

void DropContainerSlotPresenter::setArriving(bool arriving) {
    Handle([&] { Arrive(arriving); });
}

void DropContainerSlotPresenter::Arrive(bool arriving) {
    // Only a change counts: true, true, false adds one and takes one away. Without this test, a
    // release with no flight under way would push the shared count below zero.
    if (std::exchange(_arriving, arriving) == arriving) return;
    _model->ContainersArriving.Set(_model->ContainersArriving.Value() + (arriving ? 1 : -1));
}

void DropContainerSlotPresenter::Configure(const QVariant& wrapped) {
    const auto shown = wrapped.value<LockableContainerPtr>();
    if (!shown) {
        _look.reset();
        _state = QString("Empty");
        _unlocksAt = QVariant();
        return;
    }
    const auto current = shown->DropContainerState();
    // Remembered for tap(), which goes by the state last shown and not by one worked out anew at
    // the moment of the tap.
    _look = current;
    _tier = shown->Tier;
    _picture = shown->UnlockingConfig.IconAssetAddress;
    _secondsToUnlock = shown->SecondsToUnlockFromLockedState();
    // The end time is dereferenced only while unlocking, the state in which it has to be present.
    _unlocksAt = current == LockableContainer::State::Unlocking ? QVariant::fromValue(*shown->UnlocksAt) : QVariant();
    // Set last, so that QML reacting to the new state finds the tier, picture and times already
    // updated.
    _state = current;
}

void DropContainerSlotPresenter::tap() {
    Handle([this] {
        const auto shown = container().value<LockableContainerPtr>();
        if (!shown) return;
        // An unlocked container is opened directly; a locked or unlocking one brings up its
        // details first.
        if (_look == LockableContainer::State::Unlocked) _model->OpenUnlockedDropContainer.Execute(shown);
        else _model->DropDetailRequested.Execute(shown);
    });
}

void DropContainerSlotPresenter::countdownFinished() {
    // HomePageController answers this with an inventory refresh, which in the end configures the
    // slots again.
    Handle([this] { _model->UnlockingFinished.Execute(); });
}

void PlayButtonPresenter::OnEnable() {
    EveryFrame(WhileEnabled, [this] {
        // Refreshes on frame 0 and then on each multiple of UpdateTick, so its pace follows the
        // frame rate.
        if (_frames++ % UpdateTick == 0) Refresh();
    });
}

void PlayButtonPresenter::Refresh() {
    const auto event = NextEvent();
    if (!event) {
        // The starts-in text keeps what it last said.
        _eventIsLive = false;
        return;
    }
    const DateTime now = _time->UtcNow();
    _eventIsLive = event->OpensAt < now;
    // An event exactly four hours away is not yet announced, while one a second closer is. Once
    // the start has passed the difference is negative, so the text stays on.
    _showsStartsIn = eventIsLive() || event->StartsAt - now < 4h;
    // The absolute value makes the clock run down to the start and count up after it: 9 seconds
    // before and 9 seconds after both read "00:00:09".
    const auto left = std::chrono::abs(event->StartsAt - now);
    const std::chrono::hh_mm_ss parts(std::chrono::duration_cast<std::chrono::seconds>(left));
    // Each part is padded to two digits, so 3 hours, 5 minutes and 9 seconds give "03:05:09".
    _eventStartsIn =
        fmt::format("{:02}:{:02}:{:02}", parts.hours().count() % 24, parts.minutes().count(), parts.seconds().count());
}

std::optional<EventListItem> PlayButtonPresenter::NextEvent() const {
    const auto& connection = _connections->EventListConnection.Value();
    const EventListModelPtr list = connection ? connection->EventListState().Value() : nullptr;
    // The empty list must be caught here, because std::ranges::min needs at least one element.
    if (!list || list->Events.empty()) return std::nullopt;
    // Picks the earliest opening time, so the list may come in any order.
    return std::ranges::min(list->Events, {}, &EventListItem::OpensAt);
}

} // namespace qd
