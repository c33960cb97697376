#include "tutorial/guide/triggers/first_pack_guide_trigger_processor.h"

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "domain/player/player_statistics.h"
#include "foundation/logging/logger.h"
#include "tutorial/guide/triggers/dashboard_dialogs.h"

namespace qd {

namespace {
const Logger Log = Logging::GetLog("Guide");
} // namespace

using State = LockableContainer::State;

void FirstPackGuideTriggerProcessor::StartObservingConditionsForTrigger() {
    _containers.LockAbleContainers.Present().Debounce(300ms).Subscribe(*this, &FirstPackGuideTriggerProcessor::Check);
}

Task<> FirstPackGuideTriggerProcessor::Check(std::vector<LockableContainerPtr> containers) {
    co_await Tools.OnTop.WaitForClearScreen();
    const bool hadContainers = std::exchange(_hadContainers, !containers.empty());
    if (_statistics.PacksOpened.Value() > 0) co_return;

    const GuideHistory history = Tools.HistoryService.History();
    const bool allLocked = std::ranges::all_of(
        containers, [](const LockableContainerPtr& pack) { return pack->DropContainerState() == State::Locked; });
    if (!hadContainers && allLocked && !history.PlayerDidStartUnlockingPack)
        if (const GuideTargetPtr slot = FindSlot("LockedContainer", State::Locked)) GuideStartUnlocking(slot);
    if (!history.PlayerDidOpenUnlockedPack)
        if (const GuideTargetPtr slot = FindSlot("UnlockedContainer", State::Unlocked)) GuideOpening(slot);
}

Task<> FirstPackGuideTriggerProcessor::GuideStartUnlocking(GuideTargetPtr slot) {
    ShowSlots();
    co_await Tools.Requests.RequestButtonClick(slot, {.ClickActionAllowedDelayInSeconds = 2, .Scale = 1.1f});
    const GuideTargetPtr button = _targets.Find("StartUnlockingButton");
    if (!button || !button->IsButton) co_return Log.Error("Unable to find GuideTarget with id StartUnlockingButton ");
    Tools.Analytics.SendGuideEvent(GuideId::FirstPackStartUnlocking);
    const Task<> click = Tools.Requests.RequestButtonClick(button, {});
    _navigation.Navigate.Execute(DashboardNavigationTrigger::ReturnToHome);
    co_await click;
    Tools.HistoryService.RecordDidStartUnlockingFirstPackEver();
}

Task<> FirstPackGuideTriggerProcessor::GuideOpening(GuideTargetPtr slot) {
    ShowSlots();
    Tools.Analytics.SendGuideEvent(GuideId::FirstPackOpen);
    co_await Tools.Requests.RequestButtonClick(slot, {.ClickActionAllowedDelayInSeconds = 1});
    Tools.HistoryService.RecordDidOpenFirstPackEver();
}

GuideTargetPtr FirstPackGuideTriggerProcessor::FindSlot(std::string_view kind, State state) const {
    for (const GuideTargetPtr& target : _targets.RegisteredGuideTargets()) {
        const auto container = target->Subject.value<LockableContainerPtr>();
        if (target->Kind == kind && container && container->DropContainerState() == state) return target;
    }
    return nullptr;
}

void FirstPackGuideTriggerProcessor::ShowSlots() {
    _dialogs.CloseAll();
    _navigation.Navigate.Execute(DashboardNavigationTrigger::ReturnToHome);
}

} // namespace qd
