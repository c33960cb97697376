/*
 * Hands out a clip's pictures and decodes one ahead on Qt's thread pool. Frame and the worker meet
 * in Decode, whose lock lets one at a time use the decoder and _newest.
 */
#include "platform/engine/video/clip_reader.h"

#include <QThreadPool>
#include <algorithm>
#include <stdexcept>

namespace qd {

ClipReader::ClipReader(std::string_view bytes)
    : _decoder(OpenClip(bytes)), _newest{0, _decoder->Decode(0)}, _first(_newest) {
    if (_first.Image.isNull()) throw std::runtime_error("the first frame is damaged");
}

int ClipReader::IndexAt(Seconds time) const {
    const int count = _decoder->FrameCount();
    // In a 2 s clip of 50 frames, 0.5 s gives 12; the very end would give 50, hence the cap at 49.
    return std::min(static_cast<int>(time / Duration() * count), count - 1);
}

QImage ClipReader::Frame(int index) {
    if (index == _shown.Index) return _shown.Image;
    _wanted = index;
    _shown = index == 0 ? _first : Decode(index);

    if (index + 1 < _decoder->FrameCount()) {
        _wanted = index + 1;
        // The shared pointer keeps the reader alive until the worker is done.
        QThreadPool::globalInstance()->start([self = shared_from_this(), next = index + 1] { self->Decode(next); });
    }
    return _shown.Image;
}

ClipReader::Picture ClipReader::Decode(int index) {
    const std::scoped_lock lock(_decoding);
    // A worker that comes late must not send the decoder back to the start.
    if (index != _wanted || index == _newest.Index || _damaged) return _newest;

    QImage image = _decoder->Decode(index);
    if (image.isNull()) _damaged = true;
    else _newest = {index, std::move(image)};
    return _newest;
}

} // namespace qd
