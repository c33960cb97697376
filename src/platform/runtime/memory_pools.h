#pragma once

namespace qd {

/// Lets the threads share two pools of memory in place of one pool each, so that what one thread frees another can
/// use, and a long session's resident memory grows far less. First thing in `main`, before any thread starts.
void ShareMemoryPools();

} // namespace qd
