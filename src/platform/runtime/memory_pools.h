#pragma once

namespace qd {

/// Keeps a long session's resident memory close to what it really holds. The threads share two pools of memory in
/// place of one pool each, so that what one thread frees another can use; and large blocks (pictures, video frames,
/// downloaded clips) are mapped on their own and go back to the system when freed. First thing in `main`, before any
/// thread starts.
void ConfigureMemoryPools();

/// Gives back to the system the pages that freed blocks leave inside the pools, so that what a scene used while it
/// ran is not held after it ends. Takes a few milliseconds: for moments that the player spends waiting anyway.
void ReturnFreeMemory();

} // namespace qd
