#include "platform/engine/audio/audio_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <cstring>

#include "platform/engine/audio/mixer.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

using StereoFrame = std::array<std::int16_t, 2>;
constexpr qint64 BufferMicroseconds = 90'000;

/// The mix as an endless stream, in the format that every device takes.
class MixerStream final : public QIODevice {
public:
    explicit MixerStream(Mixer& mixer) : _mixer(mixer) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return AudioClip::SampleRate * sizeof(StereoFrame); }

private:
    qint64 readData(char* data, qint64 size) override {
        _mix.resize(size / sizeof(StereoFrame));
        _mixer.Render(_mix);
        for (const float sample : _mix) {
            const auto level = static_cast<std::int16_t>(sample * 32767);
            const StereoFrame frame{level, level};
            std::memcpy(data, &frame, sizeof frame);
            data += sizeof frame;
        }
        return static_cast<qint64>(_mix.size() * sizeof(StereoFrame));
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    Mixer& _mixer;
    std::vector<float> _mix;
};

void PlayUntilQuit(const QAudioDevice& device, Mixer& mixer) {
    QAudioFormat format;
    format.setSampleRate(AudioClip::SampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);

    QEventLoop loop;
    MixerStream stream(mixer);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));
    sink.start(&stream);
    if (sink.error() == QAudio::NoError) loop.exec();
    else Console::Write(LogType::Warning, "The audio device could not be opened; playing in silence");
    sink.stop();
}

} // namespace

AudioOutput::AudioOutput(Mixer& mixer) {
    if (qEnvironmentVariableIsSet("QD_MUTE")) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        Console::Write(LogType::Log, "No audio device; playing in silence");
        return;
    }
    _thread.reset(QThread::create(PlayUntilQuit, device, std::ref(mixer)));
    _thread->start(QThread::HighPriority);
}

AudioOutput::~AudioOutput() {
    if (!_thread) return;
    // A request that comes before the thread's loop has begun is lost, so it is repeated.
    do _thread->quit();
    while (!_thread->wait(20));
}

} // namespace qd
