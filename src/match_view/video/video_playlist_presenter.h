#pragma once

#include "match_view/video/video_playlist_model.h"
#include "platform/runtime/owner.h"

namespace qd {

class CustomPlaylistMediaPlayer;
class ITimeProvider;
struct PlaybackEvent;

/// Makes each new queue the player's playlist, without restarting a video that is already on screen, and keeps a
/// video that is due at a moment in real time in step with it.
class VideoPlaylistPresenter : public Owner {
public:
    VideoPlaylistPresenter(CustomPlaylistMediaPlayer& player, const VideoPlaylistModel& model, ITimeProvider& time)
        : _player(player), _model(model), _time(time) {}

    void Initialize();
    static MediaItem VideoPlaylistItemModelToMediaItem(const VideoPlaylistItemModel& model) { return model; }

private:
    void OnCurrentQueueChanged();
    void KeepTime(const PlaybackEvent& event);

    CustomPlaylistMediaPlayer& _player;
    const VideoPlaylistModel& _model;
    ITimeProvider& _time;
    /// Playback is started once, with the first queue that names an index.
    bool _isRunning = false;
    /// Of the current queue; a new queue has other items.
    const VideoPlaylistItemModel* _lastVideoWithTimeOffset = nullptr;
    DateTime _lastVideoWithTimeOffsetSeekTime;
    int _lastVideoWithTimeOffsetCorrectionAttempts = 0;
};

} // namespace qd
