#include "match_view/video/video_player_debug_text.h"

#include <QUrl>
#include <fmt/format.h>

#include "app/debug/debug_panel.h"
#include "match_view/video/custom_playlist_media_player.h"
#include "platform/runtime/timers.h"

namespace qd {
namespace {

/// Shortens the address of an uploaded video to its identifier.
std::string PathText(const std::string& address) {
    if (address.empty()) return "n/a";
    QString path = QUrl(QString::fromStdString(address)).path();
    for (const char* noise : {"/api/uploads/", "index.m3u8", "/hevc-no-alpha/", "/hevc/"}) path.remove(noise);
    return path.toStdString();
}

std::string PlayerText(const MediaPlayerState& state) {
    const IMediaPlayer& player = *state.MediaPlayer;
    return fmt::format(
        "IsPlaying: {}, IsSeeking: {}, IsBuffering: {}, WaitForFrameThenSwap: {}, FirstFrameReady: {}, "
        "AutoStart: {}, MediaPath: {}",
        player.IsPlaying(), player.IsSeeking(), player.IsBuffering(), state.WaitingForFirstFrameThenImmediatelySwap,
        !state.MediaItem.MediaPath.empty() && state.LastFirstFrameReadyMediaPath == state.MediaItem.MediaPath,
        state.MediaItem.AutoPlay, PathText(player.MediaPath()));
}

std::string ItemText(const MediaItem* item) {
    return item ? PathText(item->MediaPath) + ", sync tag: " + item->SyncTag : PathText({}) + ", sync tag: ";
}

} // namespace

void VideoPlayerDebugText::Initialize() {
    // Without the debug panel no video state is shown.
    if (!_panel.IsEnabled()) return;
    EveryFrame(*this, [this] { Tick(); });
    _panel.AddValue(*this, "Default", "Video state", [this] { return StateText(); });
}

std::string VideoPlayerDebugText::StateText() const {
    return fmt::format("[Video Players] Frame {}\nCurrentPlayer: [{}]\nNextPlayer: [{}]\n\n"
                       "[Video Playlist]\nCurrent item index: {}/{}\nCurrent item : {}\nNext item : {}",
                       _frame, PlayerText(_player.CurrentPlayer()), PlayerText(_player.NextPlayer()),
                       _player.PlaylistIndex, std::ssize(_player.Playlist.Items) - 1, ItemText(_player.PlaylistItem()),
                       ItemText(_player.Playlist.ItemAt(_player.PlaylistIndex + 1)));
}

} // namespace qd
