#pragma once

#include <QImage>
#include <filesystem>
#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace qd::clips {

inline constexpr int FramesPerSecond = 30;

struct Release {
    void operator()(AVCodecContext* codec) const;
    void operator()(AVFormatContext* file) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVPacket* packet) const;
    void operator()(SwsContext* scaler) const;
};
template <class T>
using Owned = std::unique_ptr<T, Release>;

// A painted picture as YUV 4:2:0. Converting costs more than painting, so only what changed is converted.
class YuvPicture {
public:
    YuvPicture();

    const AVFrame& Update(const QImage& picture);

private:
    Owned<AVFrame> _frame;
    QImage _previous;
};

// Writes one silent H.264 MP4, which appears under its name only when it is complete. Throws on any failure.
class Encoder {
public:
    Encoder(std::filesystem::path path, QSize size);

    void Add(const AVFrame& picture);
    void Finish();

private:
    void Send(const AVFrame* frame);

    std::filesystem::path _path;
    std::filesystem::path _unfinishedPath;
    Owned<AVFormatContext> _file;
    Owned<AVCodecContext> _codec;
    Owned<SwsContext> _scaler;
    Owned<AVFrame> _frame;
    Owned<AVPacket> _packet;
};

} // namespace qd::clips
