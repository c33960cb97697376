#pragma once

#include "match_view/video/keeper_clips.h"

namespace qd {

class CustomPlaylistMediaPlayer;
struct DuelSessionModel;
struct GameNavigationModel;
struct ShotClipModel;

/// Queues the keeping side's videos for each round state: the waiting loop, the shot, its replay, and the waiting
/// loop of the next part, and tells the widgets when the shot's clip is on screen. The shot is applied by the
/// session's context, which subscribes before this one.
class DuelVideoDirector : public Owner {
public:
    DuelVideoDirector(VideoPlaylistModel& playlist, DuelSessionModel& session, const GameNavigationModel& navigation,
                      const VideoModel& videos, ShotClipModel& shotClip, const CustomPlaylistMediaPlayer& player)
        : _playlist(playlist), _session(session), _navigation(navigation), _videos(videos), _shotClip(shotClip),
          _player(player) {}

    void Initialize();

private:
    void UpdateVideoPlaylist();
    bool IsMatchOnScreen() const;
    void QueueWaiting();
    Task<> QueueShot();
    Task<> QueueReplay();
    Task<ShotToShow> WaitForShot();
    void AwaitOnScreen(const std::string& shot);
    KeeperClips KeepingSideClips() const;

    VideoPlaylistModel& _playlist;
    DuelSessionModel& _session;
    const GameNavigationModel& _navigation;
    const VideoModel& _videos;
    ShotClipModel& _shotClip;
    const CustomPlaylistMediaPlayer& _player;
    /// The wait for the shot's clip to come on screen.
    Owner _shotOnScreen;
};

} // namespace qd
