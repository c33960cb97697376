#pragma once

#include "match_view/video/keeper_clips.h"

namespace qd {

struct DuelSessionModel;
struct GameNavigationModel;

/// Queues the keeping side's videos for each round state: the waiting loop, the shot, its replay, and the waiting
/// loop of the next part. The shot is applied by the session's context, which subscribes before this one.
class DuelVideoDirector : public Owner {
public:
    DuelVideoDirector(VideoPlaylistModel& playlist, DuelSessionModel& session, const GameNavigationModel& navigation,
                      const VideoModel& videos)
        : _playlist(playlist), _session(session), _navigation(navigation), _videos(videos) {}

    void Initialize();

private:
    void UpdateVideoPlaylist();
    bool IsMatchOnScreen() const;
    void QueueWaiting();
    Task<> QueueShot();
    Task<> QueueReplay();
    Task<ShotToShow> WaitForShot();
    KeeperClips KeepingSideClips() const;

    VideoPlaylistModel& _playlist;
    DuelSessionModel& _session;
    const GameNavigationModel& _navigation;
    const VideoModel& _videos;
};

} // namespace qd
