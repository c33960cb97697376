/*
 * Converts painted pictures to YUV and writes them as H.264 MP4 files. YuvPicture holds the
 * current picture, and Encoder::Add scales it into a frame of the clip's own size and hands that
 * to Send, which drains packets into the file. Call Add once per frame in playing order and Finish
 * once after the last; without Finish the clip stays under its ".part" name.
 */
#include "encoder.h"

#include "camera.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <stdexcept>

namespace qd::clips {
namespace {

void Check(bool succeeded, const char* action) {
    if (!succeeded) throw std::runtime_error(std::string("Could not ") + action);
}

Owned<AVFrame> MakeFrame(QSize size) {
    Owned<AVFrame> frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = size.width();
    frame->height = size.height();
    frame->pts = 0;
    Check(av_frame_get_buffer(frame.get(), 0) >= 0, "allocate a frame");
    return frame;
}

// BT.601, limited range.
void ConvertLuma(const QRgb* __restrict pixels, std::uint8_t* __restrict luma) {
    // The weights are scaled by 256, and 4224 is 16 * 256 + 128: the black level plus one half for
    // rounding. White gives (220 * 255 + 4224) >> 8 = 235, black gives 16.
    for (int x = 0; x < PictureSize.width(); ++x)
        luma[x] = static_cast<std::uint8_t>(
            (66 * qRed(pixels[x]) + 129 * qGreen(pixels[x]) + 25 * qBlue(pixels[x]) + 4224) >> 8);
}

void ConvertChroma(const QRgb* __restrict upper, const QRgb* __restrict lower, std::uint8_t* __restrict u,
                   std::uint8_t* __restrict v) {
    // Each sum covers a block of 2 x 2 pixels, so the shift is 10 instead of 8, and 512 rounds.
    // Pure blue has a sum of 1020, which gives u = 128 + 112 = 240. Width and height must be even.
    for (int x = 0; x < PictureSize.width() / 2; ++x) {
        const auto sum = [&](int (*channel)(QRgb)) {
            return channel(upper[2 * x]) + channel(upper[2 * x + 1]) + channel(lower[2 * x]) +
                   channel(lower[2 * x + 1]);
        };
        const int red = sum(qRed);
        const int green = sum(qGreen);
        const int blue = sum(qBlue);
        u[x] = static_cast<std::uint8_t>(128 + ((-38 * red - 74 * green + 112 * blue + 512) >> 10));
        v[x] = static_cast<std::uint8_t>(128 + ((112 * red - 94 * green - 18 * blue + 512) >> 10));
    }
}

} // namespace

void Release::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}
void Release::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}
void Release::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}
void Release::operator()(SwsContext* scaler) const {
    sws_freeContext(scaler);
}
void Release::operator()(AVFormatContext* file) const {
    avio_closep(&file->pb);
    avformat_free_context(file);
}

YuvPicture::YuvPicture() : _frame(MakeFrame(PictureSize)), _previous(PictureSize, QImage::Format_ARGB32_Premultiplied) {
    // An opaque picture differs from this in every pair of rows, so the first Update fills the
    // whole frame.
    _previous.fill(Qt::transparent);
}

const AVFrame& YuvPicture::Update(const QImage& picture) {
    const auto pairSize = static_cast<std::size_t>(2 * picture.bytesPerLine());
    const auto row = [&](int plane, int y) { return _frame->data[plane] + y * _frame->linesize[plane]; };
    for (int y = 0; y < picture.height(); y += 2) {
        // Two rows are compared at once because they share one row of chroma. The picture must
        // have the size and format of _previous, or the byte counts would not match.
        if (std::memcmp(picture.constScanLine(y), _previous.constScanLine(y), pairSize) == 0) continue;
        std::memcpy(_previous.scanLine(y), picture.constScanLine(y), pairSize);
        const auto* upper = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto* lower = reinterpret_cast<const QRgb*>(picture.constScanLine(y + 1));
        ConvertLuma(upper, row(0, y));
        ConvertLuma(lower, row(0, y + 1));
        ConvertChroma(upper, lower, row(1, y / 2), row(2, y / 2));
    }
    return *_frame;
}

Encoder::Encoder(std::filesystem::path path, QSize size)
    : _path(std::move(path)), _unfinishedPath(_path.string() + ".part"),
      _scaler(sws_getContext(PictureSize.width(), PictureSize.height(), AV_PIX_FMT_YUV420P, size.width(), size.height(),
                             AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr)),
      _frame(MakeFrame(size)), _packet(av_packet_alloc()) {
    const AVCodec* x264 = avcodec_find_encoder_by_name("libx264");
    Check(x264 != nullptr, "find the H.264 encoder");
    _codec.reset(avcodec_alloc_context3(x264));
    _codec->width = size.width();
    _codec->height = size.height();
    _codec->pix_fmt = AV_PIX_FMT_YUV420P;
    _codec->colorspace = AVCOL_SPC_SMPTE170M;
    _codec->time_base = {1, FramesPerSecond};
    _codec->thread_count = 1;
    // MP4 keeps the codec's parameters in its header. The flag must be set before the codec is
    // opened, and the parameters copied to the stream after that.
    _codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(_codec->priv_data, "preset", "ultrafast", 0);
    // The one key frame carries the whole still stadium, so it gets the bits.
    av_opt_set(_codec->priv_data, "x264-params", "qp=24:ipratio=1.8", 0);
    Check(avcodec_open2(_codec.get(), x264, nullptr) >= 0, "open the encoder");

    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr) >= 0, "create an MP4");
    _file.reset(file);
    AVStream* stream = avformat_new_stream(file, nullptr);
    stream->time_base = _codec->time_base;
    avcodec_parameters_from_context(stream->codecpar, _codec.get());
    Check(avio_open(&file->pb, _unfinishedPath.c_str(), AVIO_FLAG_WRITE) >= 0, "create a clip's file");
    Check(avformat_write_header(file, nullptr) >= 0, "start a clip");
}

void Encoder::Add(const AVFrame& picture) {
    // The encoder may still hold a reference to the last buffer, which must not be overwritten.
    Check(av_frame_make_writable(_frame.get()) >= 0, "reuse a frame");
    sws_scale(_scaler.get(), picture.data, picture.linesize, 0, picture.height, _frame->data, _frame->linesize);
    Send(_frame.get());
    ++_frame->pts;
}

void Encoder::Finish() {
    Send(nullptr);
    // Closing here reports a failed last write, which the deleter would ignore. Only then does the
    // clip get its name.
    Check(av_write_trailer(_file.get()) >= 0 && avio_closep(&_file->pb) >= 0, "finish a clip");
    std::filesystem::rename(_unfinishedPath, _path);
}

void Encoder::Send(const AVFrame* frame) {
    Check(avcodec_send_frame(_codec.get(), frame) >= 0, "encode a frame");
    // A frame can yield no packet or several, so this reads until the encoder has no more to give.
    while (avcodec_receive_packet(_codec.get(), _packet.get()) >= 0) {
        _packet->duration = 1;
        // The muxer may choose another time base than 1/30 s when the header is written. With a
        // stream base of 1/15360 s, a duration of 1 becomes 512.
        av_packet_rescale_ts(_packet.get(), _codec->time_base, _file->streams[0]->time_base);
        Check(av_interleaved_write_frame(_file.get(), _packet.get()) >= 0, "write a frame");
    }
}

} // namespace qd::clips
