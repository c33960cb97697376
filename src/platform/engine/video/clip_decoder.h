#pragma once

#include <QImage>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/clock.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct SwsContext;

namespace qd {

/// Decodes an MP4 of constant frame rate from memory. For one thread at a time.
class ClipDecoder {
public:
    /// Throws `std::runtime_error` when the bytes hold no video.
    explicit ClipDecoder(std::string_view bytes);

    int FrameCount() const { return static_cast<int>(_packets.size()); }
    Seconds Duration() const { return _duration; }

    /// Cheapest in rising order; going back starts over. Null when the clip is damaged.
    QImage Decode(int index);

private:
    struct Release {
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFormatContext* file) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVIOContext* input) const;
        void operator()(AVPacket* packet) const;
        void operator()(SwsContext* converter) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Release>;

    void ReadVideoStream(AVFormatContext& file);
    bool DecodeNext();
    QImage Convert();
    QImage& SparePicture(QSize size);

    std::vector<Owned<AVPacket>> _packets;
    Seconds _duration{};
    Owned<AVCodecContext> _codec;
    Owned<AVFrame> _frame;
    Owned<SwsContext> _converter;
    /// Pictures handed out earlier, used again once nobody else holds them.
    std::vector<QImage> _pictures;
    std::size_t _packetsSent = 0;
    int _framesDecoded = 0;
};

} // namespace qd
