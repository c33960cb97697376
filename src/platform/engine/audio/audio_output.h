#pragma once

#include <memory>

class QThread;

namespace qd {

class Mixer;

/// Plays the mixer on the default device, from a thread of its own so that a slow frame is not heard. With no
/// device, or with QD_MUTE set, the game runs in silence.
class AudioOutput {
public:
    explicit AudioOutput(Mixer& mixer);
    ~AudioOutput();

private:
    std::unique_ptr<QThread> _thread;
};

} // namespace qd
