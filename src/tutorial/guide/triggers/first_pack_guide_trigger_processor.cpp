/*
 * Guides the player through starting to unlock the first pack and through opening it. Check runs
 * once the containers have been unchanged for 300 ms and the screen is clear, and picks a guide
 * from the history, the pack statistics and the container states. Both guides run unawaited beside
 * it and record their step only after the last requested tap.
 */
#include "tutorial/guide/triggers/first_pack_guide_trigger_processor.h"

#include "dashboard/drop_detail/drop_detail_model.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "domain/player/player_statistics.h"

namespace qd {

using State = LockableContainer::State;

void FirstPackGuideTriggerProcessor::StartObservingConditionsForTrigger() {
    _containers.LockAbleContainers.Present().Debounce(300ms).Subscribe(*this, &FirstPackGuideTriggerProcessor::Check);
}

Task<> FirstPackGuideTriggerProcessor::Check(std::vector<LockableContainerPtr> containers) {
    co_await Tools.OnTop.WaitForClearScreen();
    const GuideHistory history = Tools.HistoryService.History();
    const bool noneStarted = std::ranges::none_of(containers, [](const LockableContainerPtr& pack) {
        return pack->DropContainerState() == State::Unlocking || pack->DropContainerState() == State::Unlocked;
    });
    const bool noPackOpened = _statistics.PacksOpened.Value() == 0;
    // Only a check with no containers remembered can offer this: if the first list holds two
    // locked packs, the next check finds them in _currentContainers and can offer just the
    // opening.
    if (_currentContainers.empty() && noPackOpened && !history.PlayerDidStartUnlockingPack && noneStarted)
        if (const GuideTargetPtr slot = FindSlot("LockedContainer", State::Locked)) GuideStartUnlocking(slot);
    if (noPackOpened && !history.PlayerDidOpenUnlockedPack)
        if (const GuideTargetPtr slot = FindSlot("UnlockedContainer", State::Unlocked)) GuideOpening(slot);
    _currentContainers = std::move(containers);
}

Task<> FirstPackGuideTriggerProcessor::GuideStartUnlocking(GuideTargetPtr slot) {
    // The task is kept, not awaited yet, because the navigation has to happen while the request is
    // up; awaiting here would hold it back until the slot is tapped.
    const Task<> slotClick =
        Tools.Requests.RequestButtonClick(slot, {.ClickActionAllowedDelayInSeconds = 2, .Scale = 1.1f});
    _navigation.Navigate.Execute(DashboardNavigationTrigger::ReturnToHome);
    co_await slotClick;
    // Looked up only after the slot's tap; without the button the guide ends unrecorded.
    const GuideTargetPtr button = Tools.Buttons.GetButtonGuideTarget("StartUnlockingButton", Log);
    if (!button) co_return;
    Tools.Analytics.SendGuideEvent(GuideId::FirstPackStartUnlocking);
    const Task<> click = Tools.Requests.RequestButtonClick(button, FocusAnimationProperties::Default());
    _navigation.Navigate.Execute(DashboardNavigationTrigger::ReturnToHome);
    co_await click;
    Tools.HistoryService.RecordDidStartUnlockingFirstPackEver();
}

Task<> FirstPackGuideTriggerProcessor::GuideOpening(GuideTargetPtr slot) {
    _dropDetail.Active.Set(false);
    Tools.Analytics.SendGuideEvent(GuideId::FirstPackOpen);
    co_await Tools.Requests.RequestButtonClick(slot, {.ClickActionAllowedDelayInSeconds = 1});
    Tools.HistoryService.RecordDidOpenFirstPackEver();
}

// Uses live states, which may have moved on since the list given to Check was taken.
GuideTargetPtr FirstPackGuideTriggerProcessor::FindSlot(std::string_view kind, State state) const {
    for (const GuideTargetPtr& target : _targets.RegisteredGuideTargets()) {
        const auto container = target->Subject.value<LockableContainerPtr>();
        if (target->Kind == kind && container && container->DropContainerState() == state) return target;
    }
    return nullptr;
}

} // namespace qd
