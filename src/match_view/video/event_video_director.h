#pragma once

#include "match_view/video/keeper_clips.h"

namespace qd {

class CardVideosLoader;
struct EventSessionModel;
struct GameNavigationModel;

/// Queues the host keeper's clips: a waiting loop until the shot, then the shot, its replay and the next loop.
class EventVideoDirector : public Owner {
public:
    EventVideoDirector(VideoPlaylistModel& playlist, CardVideosLoader& loader, EventSessionModel& session,
                       GameNavigationModel& navigation, VideoModel& videos)
        : _playlist(playlist), _loader(loader), _session(session), _navigation(navigation), _videos(videos) {}

    void Initialize();

private:
    Task<> OnMatchInitialized();
    void UpdateVideoPlaylist();
    /// At the cell the player had chosen when the round state began, by that state.
    void QueueShot(RoundState state, ShotResultType result, std::optional<int> cell);

    VideoPlaylistModel& _playlist;
    CardVideosLoader& _loader;
    EventSessionModel& _session;
    GameNavigationModel& _navigation;
    VideoModel& _videos;
};

} // namespace qd
