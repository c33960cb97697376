#pragma once

#include "platform/runtime/timers.h"

namespace qd {

/// Marks work in flight that takes real time: a request, a worker job, a decoder. A stepped clock stands still
/// while any exists, so never hold one across a wait for game time. Copies share one mark.
class PendingWork {
public:
    PendingWork();
    static bool Any();

private:
    std::shared_ptr<void> _mark;
};

namespace detail {
Task<> RunJob(Action job);
} // namespace detail

/// Runs `job` on a worker thread and gives its result, or its exception, back on this one.
/// The job runs to its end even if the owner does not wait, so it captures by value.
template <class Job, class Result = std::invoke_result_t<Job>>
Task<Result> RunOnWorker(Owner&, Job job) {
    const auto result = std::make_shared<std::optional<Result>>();
    co_await detail::RunJob([result, job] { result->emplace(job()); });
    co_return std::move(**result);
}

} // namespace qd
