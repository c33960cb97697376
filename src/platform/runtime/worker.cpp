/*
 * Runs jobs on Qt's thread pool, hands their outcome back to the calling thread and counts the
 * work in flight.
 */
#include "platform/runtime/worker.h"

#include <QThreadPool>
#include <atomic>

#include "platform/runtime/frame_loop.h"

namespace qd {
namespace {
std::atomic<int> pendingCount = 0;
} // namespace

// A null pointer with a deleter still runs it when the last copy goes.
PendingWork::PendingWork() : _mark(nullptr, [](void*) { --pendingCount; }) {
    ++pendingCount;
}

bool PendingWork::Any() {
    return pendingCount > 0;
}

Task<> detail::RunJob(Action job) {
    const Completion<> completion;
    QThreadPool::globalInstance()->start(
        [job = std::move(job), post = FrameLoop::Current().Mailbox(), completion, pending = PendingWork()] {
            std::exception_ptr error;
            try {
                job();
            } catch (...) {
                error = std::current_exception();
            }
            // Carrying `pending` along keeps the work counted until its result is delivered.
            post([completion, error, pending] { error ? completion.Fail(error) : completion.Complete(); });
        });
    return completion.GetTask();
}

} // namespace qd
