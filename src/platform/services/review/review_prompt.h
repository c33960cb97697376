#pragma once

#include "platform/runtime/task.h"

namespace qd {

/// The app store's own rating dialog.
class IReviewPrompt {
public:
    virtual ~IReviewPrompt() = default;
    /// Whether the dialog can be launched.
    virtual Task<bool> Prepare() = 0;
    /// Ends when the dialog has closed.
    virtual Task<> Launch() = 0;
};

/// The desktop has no such dialog, so it is only logged.
class LoggedReviewPrompt final : public IReviewPrompt, public Owner {
public:
    Task<bool> Prepare() override;
    Task<> Launch() override;
};

} // namespace qd
