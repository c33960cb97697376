/*
 * Loads the clip documents of both keepers at the default quality as their cards become known, and
 * at a new quality when the preference changes, then opens the gate for queuing.
 */
#include "match_view/video/duel_video_preloader.h"

#include "domain/config/config_records.h"
#include "match/session/duel_session_model.h"
#include "match_view/video/card_videos_loader.h"
#include "match_view/video/video_playlist_model.h"

namespace qd {

void DuelVideoPreloader::Initialize() {
    _videos.PrefferedQuality.Set(_config.DefaultQuality);
    _session.PlayerModel.Keeper.WhereTrue().First().Subscribe(*this,
                                                              [this] { LoadPlayerConfig(_config.DefaultQuality); });
    _session.IsInitialized.WhereTrue().Subscribe(*this, [this] { LoadOpponentConfig(_config.DefaultQuality); });
    // The first value is skipped because the two subscriptions above already load the default
    // quality.
    _videos.PrefferedQuality.Skip(1).Subscribe(*this, [this](VideoQuality quality) {
        LoadPlayerConfig(quality);
        LoadOpponentConfig(quality);
    });
}

Task<> DuelVideoPreloader::LoadConfig(bool isPlayer, VideoQuality quality) {
    // The tutorial's intro can change the quality before the cards are dealt.
    const auto keeper = (isPlayer ? _session.PlayerModel : _session.OpponentModel).Keeper.Value();
    if (!keeper) co_return;

    const auto document = co_await _loader.FetchVideoConfig(keeper->Id, quality);
    // A failed fetch adds nothing, so documents this side already holds stay in use.
    if (!document) co_return;
    (isPlayer ? _videos.PlayerVideos : _videos.OpponentVideos).Add(quality, *document);
    CheckBothConfigsLoaded();
}

void DuelVideoPreloader::CheckBothConfigsLoaded() {
    // Checked after each side's load, so whichever finishes last sets the flag; it is not lowered
    // here.
    if (_videos.GetCurrentVideos(true) && _videos.GetCurrentVideos(false)) _playlist.MatchVideosFetched.Set(true);
}

} // namespace qd
