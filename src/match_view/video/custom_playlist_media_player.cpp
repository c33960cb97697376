#include "match_view/video/custom_playlist_media_player.h"

#include <QImage>

#include "foundation/logging/logger.h"
#include "platform/engine/video/clip_player.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("CustomPlaylistMediaPlayerVideo");

constexpr Seconds BufferPreloadPeriod = 20s;
constexpr Seconds ShortestDuration = 10ms;

} // namespace

CustomPlaylistMediaPlayer::CustomPlaylistMediaPlayer(IWebClient& web)
    : _playerStates{{{std::make_unique<ClipPlayer>(web)}, {std::make_unique<ClipPlayer>(web)}}} {
    for (const MediaPlayerState& state : _playerStates) {
        state.MediaPlayer->Events().Subscribe(*this,
                                              [this, &state](MediaEventType type) { OnVideoEvent(state, type); });
        state.MediaPlayer->FrameChanged().Subscribe(*this, [this] { _frameChanged.Execute(); });
    }
    EveryFrame(*this, [this] { BufferNextItem(); });
}

QImage CustomPlaylistMediaPlayer::Frame() {
    return CurrentPlayer().MediaPlayer->Frame();
}

void CustomPlaylistMediaPlayer::CatchUp() {
    CurrentPlayer().MediaPlayer->CatchUp();
}

QSize CustomPlaylistMediaPlayer::FrameSize() const {
    return CurrentPlayer().MediaPlayer->FrameSize();
}

bool CustomPlaylistMediaPlayer::IsPlaying() const {
    const IMediaPlayer& player = *CurrentPlayer().MediaPlayer;
    return player.IsFinished() ? !NextPlayer().WaitingForFirstFrameThenImmediatelySwap : player.IsPlaying();
}

// What is on screen plays on until the new item has its first picture, so that opening it freezes nothing.
bool CustomPlaylistMediaPlayer::JumpToItem(int index) {
    return JumpToItemInternal(index, true);
}

bool CustomPlaylistMediaPlayer::NextItem() {
    if (JumpToItemInternal(PlaylistIndex + 1, false)) return true;
    Raise(CurrentPlayer(), MediaEventType::PlaylistFinished);
    return false;
}

bool CustomPlaylistMediaPlayer::JumpToItemInternal(int index, bool forceAutoPlay) {
    if (!Playlist.HasItemAt(index)) return false;
    PlaylistIndex = index;
    // A copy, since a listener of the swap may replace the playlist.
    const MediaItem item = *PlaylistItem();
    OpenVideoFile(item, forceAutoPlay);
    Log.Debug("JumpToItemInternal: {} - {}", index, item.MediaPath);
    return true;
}

void CustomPlaylistMediaPlayer::BufferNextItem() {
    const MediaItem* item = Playlist.ItemAt(PlaylistIndex + 1);
    const IMediaPlayer& current = *CurrentPlayer().MediaPlayer;
    MediaPlayerState& next = Next();
    if (!item || next.WaitingForFirstFrameThenImmediatelySwap || next.MediaPlayer->MediaPath() == item->MediaPath)
        return;
    const Seconds remaining = current.Duration() - current.CurrentTime();
    if (current.IsBuffering() || current.Duration() <= ShortestDuration || remaining > BufferPreloadPeriod) return;

    Log.Debug("Current video duration: {}", current.Duration().count());
    Log.Debug("Start buffering next video: {}, path: {}", -remaining.count(), item->MediaPath);
    next.Item = *item;
    next.MediaPlayer->Open(item->MediaPath);
}

void CustomPlaylistMediaPlayer::OnVideoEvent(const MediaPlayerState& sender, MediaEventType type) {
    Raise(sender, type);
    const bool isCurrent = &sender == &CurrentPlayer();
    if (type == MediaEventType::FirstFrameReady && !isCurrent && sender.WaitingForFirstFrameThenImmediatelySwap) {
        Log.Debug("FirstFrameReady: swapping to {}", sender.Item.MediaPath);
        SwapPlayers();
    } else if (type == MediaEventType::Error && !isCurrent && sender.WaitingForFirstFrameThenImmediatelySwap &&
               CurrentPlayer().MediaPlayer->IsPlaying()) {
        // The item jumped to cannot be opened: what was playing on meanwhile stops, so that the still stands in.
        CurrentPlayer().MediaPlayer->Stop();
    } else if (type == MediaEventType::FinishedPlaying && isCurrent &&
               !NextPlayer().WaitingForFirstFrameThenImmediatelySwap) {
        // The playlist advances now, whether the next item can show at once or only at its first frame. An item
        // that is already waiting for its first frame, after a jump, follows this one instead.
        const MediaItem* next = Playlist.ItemAt(PlaylistIndex + 1);
        if (!next || !next->AutoPlay) return;
        const IMediaPlayer& buffered = *NextPlayer().MediaPlayer;
        if (buffered.IsReady() && buffered.MediaPath() == next->MediaPath)
            Log.Debug("FinishedPlaying-FirstFrameReady: swapping to {}", next->MediaPath);
        NextItem();
    }
}

void CustomPlaylistMediaPlayer::OpenVideoFile(const MediaItem& item, bool forceAutoPlay) {
    MediaPlayerState& next = Next();
    IMediaPlayer& player = *next.MediaPlayer;
    const bool sameMedia = player.MediaPath() == item.MediaPath;
    // A clip that failed to open gets another try.
    const bool alreadyOpened = sameMedia && (player.IsReady() || player.IsBuffering());
    Log.Debug("isMediaAlreadyOpened: {}, [{}] - [{}]", alreadyOpened, player.MediaPath(), item.MediaPath);
    if (!sameMedia && !player.MediaPath().empty())
        Log.Warn("Video buffering miss: pre-loaded {}, expected {}", player.MediaPath(), item.MediaPath);

    next.Item = item;
    next.WaitingForFirstFrameThenImmediatelySwap = forceAutoPlay || item.AutoPlay;
    if (!alreadyOpened) player.Open(item.MediaPath);
    else if (player.IsReady() && next.WaitingForFirstFrameThenImmediatelySwap) SwapPlayers();
}

void CustomPlaylistMediaPlayer::SwapPlayers() {
    MediaPlayerState& incoming = Next();
    incoming.WaitingForFirstFrameThenImmediatelySwap = false;
    _current = 1 - _current;
    incoming.MediaPlayer->Play(incoming.Item.Loop);
    Format.Set(incoming.Item.Format);
    Raise(incoming, MediaEventType::PlaylistItemChanged);
}

void CustomPlaylistMediaPlayer::Raise(const MediaPlayerState& sender, MediaEventType type) {
    Events.Execute({sender.MediaPlayer->MediaPath(), type, &sender == &CurrentPlayer(), sender.MediaPlayer.get()});
}

} // namespace qd
