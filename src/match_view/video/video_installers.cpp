#include "match_view/video/video_installers.h"

#include "app/debug/debug_panel.h"
#include "domain/cards/card_configurations.h"
#include "domain/config/config_records.h"
#include "domain/video/video_model.h"
#include "foundation/analytics/analytics.h"
#include "match/navigation/game_navigation.h"
#include "match/session/duel_session_model.h"
#include "match_view/video/card_videos_loader.h"
#include "match_view/video/duel_video_director.h"
#include "match_view/video/duel_video_preloader.h"
#include "match_view/video/video_player_debug_text.h"
#include "match_view/video/video_playlist_model.h"
#include "match_view/video/video_playlist_presenter.h"
#include "match_view/video/video_quality_adjuster.h"
#include "platform/runtime/container.h"
#include "platform/services/backend_address.h"
#include "platform/services/web/web_client.h"

namespace qd {

void InstallVideoPlayer(Container& scene) {
    scene.Bind<VideoModel>();
    scene.Bind<VideoPlaylistModel>();
    scene.Bind<CardVideosLoader>();
    scene.Bind<CustomPlaylistMediaPlayer>();
    // Before the presenter, or it would miss the start of a video that is already buffered.
    scene.Bind<VideoQualityAdjuster>();
    scene.Bind<VideoPlaylistPresenter>();
    scene.Bind<VideoPlayerDebugText>();
}

void InstallDuelVideos(Container& scene) {
    scene.Bind<DuelVideoDirector>();
    scene.Bind<DuelVideoPreloader>();
}

} // namespace qd
