/*
 * Finds a registered button by its id and asks the guide for a tap on it. Click looks once, while
 * ClickOnceShown keeps looking for a button that has yet to register; both return false after
 * logging an error if there is none, and true once the requested tap is done.
 */
#include "tutorial/guide/triggers/guide_buttons.h"

namespace qd {
namespace {

// With 100 ms after each look-up, this gives about 10.2 s before giving up.
constexpr int LookUps = 102;

} // namespace

GuideTargetPtr GuideButtons::GetButtonGuideTarget(std::string_view id, const Logger& log) const {
    GuideTargetPtr button = FindButton(id);
    if (!button) log.Error("Unable to find GuideTarget with id {} ", id);
    return button;
}

Task<bool> GuideButtons::Click(std::string id, const Logger& log, FocusAnimationProperties properties) {
    const GuideTargetPtr button = GetButtonGuideTarget(id, log);
    if (!button) co_return false;
    co_await _guide.RequestButtonClick(button, properties);
    co_return true;
}

Task<bool> GuideButtons::ClickOnceShown(std::string id, const Logger& log, FocusAnimationProperties properties) {
    for (int lookUp = 0; lookUp < LookUps; ++lookUp) {
        if (const GuideTargetPtr button = FindButton(id)) {
            co_await _guide.RequestButtonClick(button, properties);
            co_return true;
        }
        co_await Delay(100ms);
    }
    log.Error("Unable to find GuideTarget with id {}", id);
    co_return false;
}

GuideTargetPtr GuideButtons::FindButton(std::string_view id) const {
    // IsButton is tested too, as a finished ButtonClick calls InvokeButtonClick on its target.
    for (const GuideTargetPtr& target : _targets.RegisteredGuideTargets())
        if (target->IsButton && target->Id == id) return target;
    return nullptr;
}

} // namespace qd
