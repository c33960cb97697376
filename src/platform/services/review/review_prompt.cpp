/*
 * Reports the dialog as ready and logs its launch; both tasks end with the next frame, as there is
 * nothing to wait for.
 */
#include "platform/services/review/review_prompt.h"

#include "platform/runtime/console.h"
#include "platform/runtime/timers.h"

namespace qd {

Task<bool> LoggedReviewPrompt::Prepare() {
    co_await NextFrame();
    co_return true;
}

Task<> LoggedReviewPrompt::Launch() {
    Console::Write(LogType::Log, "In-app review requested");
    return NextFrame();
}

} // namespace qd
