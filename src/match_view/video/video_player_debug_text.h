#pragma once

#include <string>

#include "platform/runtime/owner.h"

namespace qd {

class CustomPlaylistMediaPlayer;
class DebugPanel;

/// Shows the state of both inner players and of the playlist in the debug panel.
class VideoPlayerDebugText : public Owner {
public:
    VideoPlayerDebugText(const CustomPlaylistMediaPlayer& player, DebugPanel& panel) : _player(player), _panel(panel) {}

    void Initialize();
    /// One more frame drawn.
    void Tick() { ++_frame; }

private:
    std::string StateText() const;

    const CustomPlaylistMediaPlayer& _player;
    DebugPanel& _panel;
    int _frame = 0;
};

} // namespace qd
