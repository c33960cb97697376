#pragma once

#include "platform/runtime/frame_loop.h"

namespace qd {

/// An answer that is known at once, but arrives like any other of an outside service: after the call has returned.
template <class T>
Task<T> Posted(T value) {
    const Completion<T> completion;
    FrameLoop::Current().Mailbox()([completion, value = std::move(value)] { completion.Complete(value); });
    return completion.GetTask();
}

} // namespace qd
