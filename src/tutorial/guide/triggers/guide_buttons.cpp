#include "tutorial/guide/triggers/guide_buttons.h"

#include "foundation/logging/logger.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Guide");
constexpr int LookUps = 102;

} // namespace

Task<bool> GuideButtons::Click(std::string id, FocusAnimationProperties properties) {
    for (int lookUp = 0; lookUp < LookUps; ++lookUp) {
        if (const GuideTargetPtr target = _targets.Find(id); target && target->IsButton) {
            co_await _guide.RequestButtonClick(target, properties);
            co_return true;
        }
        co_await Delay(100ms);
    }
    Log.Error("Unable to find GuideTarget with id {}", id);
    co_return false;
}

} // namespace qd
