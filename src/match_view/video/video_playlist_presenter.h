#pragma once

#include "platform/runtime/owner.h"

namespace qd {

class CustomPlaylistMediaPlayer;
struct VideoPlaylistModel;

/// Makes each new queue the player's playlist, without restarting a video that is already on screen.
class VideoPlaylistPresenter : public Owner {
public:
    VideoPlaylistPresenter(CustomPlaylistMediaPlayer& player, const VideoPlaylistModel& model)
        : _player(player), _model(model) {}

    void Initialize();

private:
    void OnCurrentQueueChanged();

    CustomPlaylistMediaPlayer& _player;
    const VideoPlaylistModel& _model;
};

} // namespace qd
