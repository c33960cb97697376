#include "match_view/video/video_playlist_presenter.h"

#include "foundation/logging/logger.h"
#include "match_view/video/custom_playlist_media_player.h"
#include "match_view/video/video_playlist_model.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("VideoPlaylistPresenter");
} // namespace

void VideoPlaylistPresenter::Initialize() {
    _model.CurrentQueue.Subscribe(*this, &VideoPlaylistPresenter::OnCurrentQueueChanged);
}

void VideoPlaylistPresenter::OnCurrentQueueChanged() {
    const MediaPlaylist before = std::exchange(_player.Playlist, {});
    const std::optional<int> index = _model.CurrentIndex.Value();
    if (!index) return;
    _player.Playlist.Items = _model.CurrentQueue.Value();

    const MediaItem* shown = before.ItemAt(_player.PlaylistIndex);
    const MediaItem* wanted = _player.Playlist.ItemAt(*index);
    if (shown && wanted && shown->MediaPath == wanted->MediaPath) {
        _player.PlaylistIndex = *index;
        return;
    }
    const bool jumped = _player.JumpToItem(*index);
    Log.Debug("Jumping to index {}: {}", *index, jumped);
}

} // namespace qd
