// The video decoder, a module of its own that the game loads when it opens its first clip: the decoding library
// brings along more than a hundred others, which would slow down the launch.
#include <QBuffer>
#include <array>
#include <stdexcept>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/engine/video/clip_decoder.h"

namespace qd {
namespace {

constexpr int InputBufferSize = 32 * 1024;

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

// FFmpeg's read callback. QBuffer gives 0 at the end and -1 on failure; both become AVERROR_EOF,
// since FFmpeg does not take 0 for the end.
int Read(void* source, std::uint8_t* target, int size) {
    const qint64 count = static_cast<QBuffer*>(source)->read(reinterpret_cast<char*>(target), size);
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t Seek(void* source, std::int64_t offset, int whence) {
    QBuffer& buffer = *static_cast<QBuffer*>(source);
    // FFmpeg asks for the size this way, and the position must not move.
    if (whence == AVSEEK_SIZE) return buffer.size();
    // The end itself is a valid target: in 1,000 bytes, offset 1,000 succeeds and 1,001 gives -1.
    return whence == SEEK_SET && offset >= 0 && offset <= buffer.size() && buffer.seek(offset) ? offset : -1;
}

// Keeps the clip compressed in memory and decodes pictures on demand. Playing forward is cheap;
// going back decodes again from the first frame.
class FfmpegClipDecoder final : public ClipDecoder {
public:
    explicit FfmpegClipDecoder(std::string_view bytes);

    // Counts packets, taking each to hold one picture.
    int FrameCount() const override { return static_cast<int>(_packets.size()); }
    Seconds Duration() const override { return _duration; }
    QImage Decode(int index) override;

private:
    struct Release {
        void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
        void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
        void operator()(AVFrame* frame) const { av_frame_free(&frame); }
        void operator()(AVPacket* packet) const { av_packet_free(&packet); }
        void operator()(SwsContext* converter) const { sws_freeContext(converter); }
        // Frees the buffer through the context, because FFmpeg may have replaced the one it was
        // given, and avio_context_free leaves it alone.
        void operator()(AVIOContext* input) const {
            av_freep(&input->buffer);
            avio_context_free(&input);
        }
    };
    template <class T>
    using Owned = std::unique_ptr<T, Release>;

    void ReadVideoStream(AVFormatContext& file);
    bool DecodeNext();
    QImage Convert();
    QImage& SparePicture(QSize size);

    // In file order, which is the order the decoder needs, not necessarily that of display.
    std::vector<Owned<AVPacket>> _packets;
    Seconds _duration{};
    Owned<AVCodecContext> _codec;
    Owned<AVFrame> _frame;
    Owned<SwsContext> _converter;
    /// Pictures handed out earlier, used again once nobody else holds them.
    std::vector<QImage> _pictures;
    // Can run ahead of `_framesDecoded`, as the decoder may take several packets before it gives a
    // frame.
    std::size_t _packetsSent = 0;
    // Also the index of the frame that comes out next.
    int _framesDecoded = 0;
};

} // namespace

FfmpegClipDecoder::FfmpegClipDecoder(std::string_view bytes) : _frame(av_frame_alloc()) {
    // Failures reach the caller; the library need not print them as well.
    [[maybe_unused]] static const bool silenced = (av_log_set_level(AV_LOG_QUIET), true);

    QBuffer source;
    // Wraps the bytes without copying, so they must stay valid until the constructor ends. The
    // packets kept afterwards hold their own data.
    source.setData(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
    source.open(QIODevice::ReadOnly);
    // Declared before `file` so that it is destroyed after it: closing the file leaves a caller's
    // own input open.
    const Owned<AVIOContext> input(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(InputBufferSize)),
                                                      InputBufferSize, 0, &source, Read, nullptr, Seek));
    AVFormatContext* opened = avformat_alloc_context();
    opened->pb = input.get();
    // No guessing of the format: a playlist format would let a download name other files to open.
    Require(avformat_open_input(&opened, nullptr, av_find_input_format("mp4"), nullptr) >= 0, "not an MP4 file");
    // Owned only from here, since avformat_open_input frees the context itself when it fails.
    const Owned<AVFormatContext> file(opened);
    ReadVideoStream(*file);
}

void FfmpegClipDecoder::ReadVideoStream(AVFormatContext& file) {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(&file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    Require(index >= 0, "no playable video stream");
    const AVStream& stream = *file.streams[index];
    // Ticks times seconds per tick: 38,400 at 1/12,800 make 3 seconds. An unstated duration is a
    // large negative number, which the last check below turns away.
    _duration = Seconds(static_cast<double>(stream.duration) * av_q2d(stream.time_base));

    _codec.reset(avcodec_alloc_context3(codec));
    Require(avcodec_parameters_to_context(_codec.get(), stream.codecpar) >= 0 &&
                avcodec_open2(_codec.get(), codec, nullptr) >= 0,
            "the decoder refused the stream");

    for (Owned<AVPacket> packet(av_packet_alloc()); av_read_frame(&file, packet.get()) >= 0;
         packet.reset(av_packet_alloc())) {
        // Moving the packet out leaves null behind, and the loop then allocates a fresh one.
        // Packets of other streams, such as sound, are dropped.
        if (packet->stream_index == index) _packets.push_back(std::move(packet));
    }
    Require(!_packets.empty() && _duration > Seconds::zero(), "the video is empty");
}

QImage FfmpegClipDecoder::Decode(int index) {
    // Asking for the same frame twice also starts over: after Decode(4) the count is 5, and 4 < 5.
    if (index < _framesDecoded) {
        // Drops the old references and ends draining; without it a decoder that has seen the null
        // packet takes no more input.
        avcodec_flush_buffers(_codec.get());
        _packetsSent = 0;
        _framesDecoded = 0;
    }
    // With 3 frames decoded, index 5 decodes frames 3, 4 and 5 and converts only the last. Past
    // the end, the result is a null picture.
    for (; _framesDecoded <= index; ++_framesDecoded)
        if (!DecodeNext()) return {};
    return Convert();
}

bool FfmpegClipDecoder::DecodeNext() {
    for (;;) {
        const int result = avcodec_receive_frame(_codec.get(), _frame.get());
        // EAGAIN means that more input is needed; the end of the stream and real errors both give
        // false.
        if (result != AVERROR(EAGAIN)) return result >= 0;
        // A null packet asks for the frames that the decoder still holds back.
        const AVPacket* packet = _packetsSent < _packets.size() ? _packets[_packetsSent++].get() : nullptr;
        if (avcodec_send_packet(_codec.get(), packet) < 0) return false;
    }
}

QImage FfmpegClipDecoder::Convert() {
    const int width = _frame->width;
    const int height = _frame->height;
    // The call reuses or frees the old converter, so ownership is released to it first.
    _converter.reset(sws_getCachedContext(_converter.release(), width, height,
                                          static_cast<AVPixelFormat>(_frame->format), width, height, AV_PIX_FMT_RGB32,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr));

    if (!_converter) return {};

    QImage& picture = SparePicture({width, height});
    const std::array<std::uint8_t*, 4> planes{picture.bits()};
    const std::array<int, 4> strides{static_cast<int>(picture.bytesPerLine())};
    if (sws_scale(_converter.get(), _frame->data, _frame->linesize, 0, height, planes.data(), strides.data()) < 0)
        return {};
    // The copy shares its pixels with the pool, which marks the picture as in use until the caller
    // lets go.
    return picture;
}

QImage& FfmpegClipDecoder::SparePicture(QSize size) {
    std::erase_if(_pictures, [&](const QImage& picture) { return picture.size() != size; });
    // Detached means that the pool holds the sole reference, so writing cannot alter a picture
    // still on show.
    for (QImage& picture : _pictures)
        if (picture.isDetached()) return picture;

    // The converter writes whole blocks of pixels, so the rows are padded.
    const int stride = FFALIGN(size.width(), 32) * 4;
    // A width of 1,080 rounds up to 1,088 pixels, so each row takes 4,352 bytes.
    auto* const pixels = static_cast<uchar*>(av_malloc_array(size.height(), stride));
    return _pictures.emplace_back(pixels, size.width(), size.height(), stride, QImage::Format_RGB32, av_free, pixels);
}

} // namespace qd

// Looked up by its unmangled name. The caller owns the decoder; a clip that cannot be opened
// throws.
extern "C" __attribute__((visibility("default"))) qd::ClipDecoder* QdOpenClip(std::string_view bytes) {
    return new qd::FfmpegClipDecoder(bytes);
}
// A lookup by name checks no types, so the signature is compared here.
static_assert(std::is_same_v<decltype(&QdOpenClip), qd::OpenClipEntry>);
