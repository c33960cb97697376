#pragma once

#include <atomic>
#include <mutex>

#include "platform/engine/video/clip_decoder.h"

namespace qd {

/// A clip's frames by number. While one is on screen a worker decodes the next, so steady playback never waits.
class ClipReader : public std::enable_shared_from_this<ClipReader> {
public:
    /// Decodes the first frame, or throws `std::runtime_error`.
    explicit ClipReader(std::string_view bytes);

    Seconds Duration() const { return _decoder->Duration(); }
    QSize FrameSize() const { return _first.Image.size(); }
    int IndexAt(Seconds time) const;
    Seconds StartOf(int index) const { return Duration() * index / _decoder->FrameCount(); }

    /// Never null: in place of a damaged frame it gives the last good one.
    QImage Frame(int index);
    bool IsDamaged() const { return _damaged; }

private:
    struct Picture {
        int Index = 0;
        QImage Image;
    };

    Picture Decode(int index);

    std::mutex _decoding;
    std::unique_ptr<ClipDecoder> _decoder;
    Picture _newest;
    std::atomic<int> _wanted = 0;
    std::atomic<bool> _damaged = false;

    // Kept, so that a loop or a restart costs nothing.
    Picture _first;
    Picture _shown{-1};
};

} // namespace qd
