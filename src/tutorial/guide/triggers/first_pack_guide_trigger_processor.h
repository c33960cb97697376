#pragma once

#include "domain/containers/drop_containers_model.h"
#include "tutorial/guide/triggers/guide_trigger_processor.h"

namespace qd {

class PlayerStatistics;
struct DashboardDialogs;
struct DashboardNavigationModel;

/// Shows how to start unlocking the first pack, and later how to open it.
class FirstPackGuideTriggerProcessor final : public GuideTriggerProcessor {
public:
    FirstPackGuideTriggerProcessor(const GuideTools& tools, const DropContainersModel& containers,
                                   const PlayerStatistics& statistics, const GuideTargetManager& targets,
                                   DashboardDialogs& dialogs, DashboardNavigationModel& navigation)
        : GuideTriggerProcessor(tools), _containers(containers), _statistics(statistics), _targets(targets),
          _dialogs(dialogs), _navigation(navigation) {}

private:
    void StartObservingConditionsForTrigger() override;
    Task<> Check(std::vector<LockableContainerPtr> containers);
    Task<> GuideStartUnlocking(GuideTargetPtr slot);
    Task<> GuideOpening(GuideTargetPtr slot);
    /// The first slot whose container is in this state, or null.
    GuideTargetPtr FindSlot(std::string_view kind, LockableContainer::State state) const;
    void ShowSlots();

    const DropContainersModel& _containers;
    const PlayerStatistics& _statistics;
    const GuideTargetManager& _targets;
    DashboardDialogs& _dialogs;
    DashboardNavigationModel& _navigation;
    bool _hadContainers = false;
};

} // namespace qd
