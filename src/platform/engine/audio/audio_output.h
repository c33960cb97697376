#pragma once

#include <atomic>
#include <thread>

namespace qd {

class Mixer;

/// Plays the mixer on the desktop's sound server, from a thread of its own so that a slow frame is not heard. With
/// no server, or with QD_MUTE set, the game runs in silence.
class AudioOutput {
public:
    explicit AudioOutput(Mixer& mixer);
    ~AudioOutput();

private:
    void Play(Mixer& mixer);

    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace qd
