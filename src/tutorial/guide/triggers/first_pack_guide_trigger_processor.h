#pragma once

#include "domain/containers/drop_containers_model.h"
#include "tutorial/guide/triggers/guide_trigger_processor.h"

namespace qd {

class PlayerStatistics;
struct DashboardNavigationModel;
struct DropDetailModel;

/// Shows how to start unlocking the first pack, and later how to open it.
class FirstPackGuideTriggerProcessor final : public GuideTriggerProcessor {
public:
    FirstPackGuideTriggerProcessor(const GuideTools& tools, const DropContainersModel& containers,
                                   const PlayerStatistics& statistics, const GuideTargetManager& targets,
                                   DropDetailModel& dropDetail, DashboardNavigationModel& navigation)
        : GuideTriggerProcessor(tools), _containers(containers), _statistics(statistics), _targets(targets),
          _dropDetail(dropDetail), _navigation(navigation) {}

private:
    void StartObservingConditionsForTrigger() override;
    Task<> Check(std::vector<LockableContainerPtr> containers);
    Task<> GuideStartUnlocking(GuideTargetPtr slot);
    Task<> GuideOpening(GuideTargetPtr slot);
    /// The first slot whose container is in this state, or null.
    GuideTargetPtr FindSlot(std::string_view kind, LockableContainer::State state) const;

    const DropContainersModel& _containers;
    const PlayerStatistics& _statistics;
    const GuideTargetManager& _targets;
    DropDetailModel& _dropDetail;
    DashboardNavigationModel& _navigation;
    /// Those of the check before.
    std::vector<LockableContainerPtr> _currentContainers;
};

} // namespace qd
