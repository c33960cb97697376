#pragma once

#include "foundation/analytics/analytics.h"
#include "tutorial/guide/guide_config_fetcher.h"
#include "tutorial/guide/guide_history_service.h"
#include "tutorial/guide/triggers/guide_buttons.h"
#include "tutorial/guide/triggers/on_top_component_observer.h"

namespace qd {

/// What every first-time guide works with.
struct GuideTools {
    IAnalytics& Analytics;
    const GuideConfig& Config;
    const GuideTriggerProcessorPreconditions& Preconditions;
    GuideTriggerModel& Requests;
    GuideButtons& Buttons;
    GuideHistoryService& HistoryService;
    OnTopComponentObserver& OnTop;
};

/// Watches the player's state for the moment at which its guide is due.
class GuideTriggerProcessor : public Owner {
public:
    virtual ~GuideTriggerProcessor() = default;

    void Initialize() {
        Tools.Preconditions.AllSatisfy().First().Subscribe(*this,
                                                           &GuideTriggerProcessor::StartObservingConditionsForTrigger);
    }

    /// A guide that was up as the player left must not block the next scene.
    void Dispose() { Tools.Requests.RequestGuideSceneDismiss(); }

protected:
    explicit GuideTriggerProcessor(const GuideTools& tools) : Tools(tools) {}

    /// Where the shared button look-ups report a missing button.
    inline static const Logger Log = Logging::GetLog("GuideTriggerProcessor");

    virtual void StartObservingConditionsForTrigger() = 0;

    const GuideTools& Tools;
};

} // namespace qd
