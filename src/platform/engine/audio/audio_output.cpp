#include "platform/engine/audio/audio_output.h"

#include <array>
#include <cstdint>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <vector>

#include "platform/engine/audio/mixer.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

using StereoFrame = std::array<std::int16_t, 2>;
/// How much the server holds ahead: long enough for a busy machine, short enough for a tap's sound to be prompt.
constexpr int BufferMilliseconds = 90;
/// How much is mixed at a time.
constexpr int ChunkFrames = AudioClip::SampleRate / 100;

std::uint32_t BytesFor(int milliseconds) {
    return static_cast<std::uint32_t>(AudioClip::SampleRate * milliseconds / 1000 * sizeof(StereoFrame));
}

} // namespace

AudioOutput::AudioOutput(Mixer& mixer) {
    if (qEnvironmentVariableIsSet("QD_MUTE")) return;
    // Reaching the server can take a while, so even that is done on the thread.
    _thread = std::thread([this, &mixer] { Play(mixer); });
}

AudioOutput::~AudioOutput() {
    _stopping = true;
    if (_thread.joinable()) _thread.join();
}

void AudioOutput::Play(Mixer& mixer) {
    const pa_sample_spec format{.format = PA_SAMPLE_S16LE, .rate = AudioClip::SampleRate, .channels = 2};
    const std::uint32_t serverDefault = -1;
    const pa_buffer_attr buffer{.maxlength = serverDefault,
                                .tlength = BytesFor(BufferMilliseconds),
                                .prebuf = serverDefault,
                                .minreq = serverDefault,
                                .fragsize = serverDefault};
    int error = 0;
    pa_simple* const stream =
        pa_simple_new(nullptr, "Quendrel", PA_STREAM_PLAYBACK, nullptr, "Game", &format, nullptr, &buffer, &error);
    if (!stream) {
        Console::Write(LogType::Log, "No audio device; playing in silence");
        return;
    }
    std::vector<float> mix(ChunkFrames);
    std::vector<StereoFrame> frames(ChunkFrames);
    while (!_stopping) {
        mixer.Render(mix);
        for (std::size_t i = 0; i < mix.size(); ++i) {
            const auto level = static_cast<std::int16_t>(mix[i] * 32767);
            frames[i] = {level, level};
        }
        // Blocks while the server's buffer is full, which paces the loop.
        if (pa_simple_write(stream, frames.data(), frames.size() * sizeof(StereoFrame), &error) < 0) {
            Console::Write(LogType::Warning, std::string("The sound server stopped taking sound (") +
                                                 pa_strerror(error) + "); playing in silence");
            break;
        }
    }
    pa_simple_free(stream);
}

} // namespace qd
