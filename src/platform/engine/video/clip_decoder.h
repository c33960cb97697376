#pragma once

#include <QImage>
#include <memory>
#include <string_view>

#include "platform/runtime/clock.h"

namespace qd {

/// An MP4 of constant frame rate, decoded from memory. For one thread at a time.
class ClipDecoder {
public:
    virtual ~ClipDecoder() = default;

    virtual int FrameCount() const = 0;
    virtual Seconds Duration() const = 0;
    /// Cheapest in rising order; going back starts over. Null when the clip is damaged.
    virtual QImage Decode(int index) = 0;
};

/// Throws `std::runtime_error` when the bytes hold no video. The decoder and the many libraries it needs are loaded
/// by the first call, which is why no clip should be opened on the main thread.
std::unique_ptr<ClipDecoder> OpenClip(std::string_view bytes);

/// The entry point of the decoding module: a new decoder that the caller owns.
using OpenClipEntry = ClipDecoder* (*)(std::string_view bytes);
inline constexpr const char* OpenClipEntryName = "QdOpenClip";

} // namespace qd
