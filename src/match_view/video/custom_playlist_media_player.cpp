/*
 * Plays a list of clips through two inner players, one on screen and one that opens the next clip
 * out of sight. Each frame checks whether the current clip is near enough to its end to preload
 * its follower. When a clip finishes or a caller moves the index, OpenVideoFile hands the item to
 * the hidden player, which is swapped in at once if its first frame is there, or else when the
 * FirstFrameReady event arrives. The waiting flag in each player's state links these steps, and
 * the roles change only in SwapPlayers.
 */
#include "match_view/video/custom_playlist_media_player.h"

#include <QImage>

#include "foundation/logging/logger.h"
#include "platform/engine/video/clip_player.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("CustomPlaylistMediaPlayerVideo");

// A current clip no longer than this gives no usable remaining time, so nothing is preloaded
// against it.
constexpr Seconds ShortestDuration = std::chrono::milliseconds(10);

} // namespace

CustomPlaylistMediaPlayer::CustomPlaylistMediaPlayer(IWebClient& web)
    : _playerStates{{{std::make_unique<ClipPlayer>(web)}, {std::make_unique<ClipPlayer>(web)}}} {
    // The event handlers keep a reference to their state, so the states must stay in place; a swap
    // changes the index `_current` and moves neither of them.
    for (MediaPlayerState& state : _playerStates) {
        state.MediaPlayer->Events().Subscribe(*this,
                                              [this, &state](MediaEventType kind) { OnVideoEvent(state, kind); });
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
    // The playlist has already moved on to the item that follows a finished one, which waits for its first frame.
    const bool playing =
        player.IsFinished() ? !NextPlayer().WaitingForFirstFrameThenImmediatelySwap : player.IsPlaying();
    return playing && !player.IsBuffering();
}

// Only the current player hears of the change now. The stored value reaches the hidden one in
// OpenVideoFile, before it can come on screen.
void CustomPlaylistMediaPlayer::SetAudioVolume(float volume) {
    _playlistAudioVolume = volume;
    Current().MediaPlayer->SetAudioVolume(volume);
}

void CustomPlaylistMediaPlayer::SetAudioMuted(bool muted) {
    _playlistAudioMuted = muted;
    Current().MediaPlayer->SetAudioMuted(muted);
}

bool CustomPlaylistMediaPlayer::JumpToItem(int index) {
    // Checked before the stop, so that a jump to a missing item leaves the current clip playing.
    if (!Playlist.HasItemAt(index)) return false;
    Current().MediaPlayer->Stop();
    return JumpToItemInternal(index, true);
}

bool CustomPlaylistMediaPlayer::NextItem() {
    if (JumpToItemInternal(PlaylistIndex + 1, false)) return true;
    RaiseOwn(MediaEventType::PlaylistFinished);
    return false;
}

bool CustomPlaylistMediaPlayer::PrevItem() {
    return JumpToItemInternal(PlaylistIndex - 1, false);
}

bool CustomPlaylistMediaPlayer::JumpToItemInternal(int index, bool forceAutoPlay) {
    if (!Playlist.HasItemAt(index)) return false;
    // The index moves before the item has a picture; until the swap, the current player still
    // shows the previous clip.
    PlaylistIndex = index;
    // A copy, since a listener of the swap may replace the playlist.
    const MediaItem item = *PlaylistItem();
    OpenVideoFile(item, forceAutoPlay);
    Log.Debug("JumpToItemInternal: {} - {}", index, item.MediaPath);
    return true;
}

// Runs every frame, so the path comparison is what keeps it from opening the same clip again. With
// a period of 20 seconds, a 30 second clip triggers nothing at 5 seconds (25 left) and opens its
// follower from 10 seconds on (20 left). A hidden player that already waits to be swapped in is
// left alone, or a pending jump would lose its clip.
void CustomPlaylistMediaPlayer::BufferNextItem() {
    const MediaItem* item = Playlist.ItemAt(PlaylistIndex + 1);
    const IMediaPlayer& current = *CurrentPlayer().MediaPlayer;
    MediaPlayerState& next = Next();
    if (!item || next.WaitingForFirstFrameThenImmediatelySwap || next.MediaPlayer->MediaPath() == item->MediaPath)
        return;
    const Seconds remaining = current.Duration() - current.CurrentTime();
    if (current.IsBuffering() || current.Duration() <= ShortestDuration || remaining > _bufferPreloadPeriod) return;

    Log.Debug("Current video duration: {}", current.Duration().count());
    Log.Debug("Start buffering next video: {}, path: {}", -remaining.count(), item->MediaPath);
    next.MediaItem = *item;
    next.LastFirstFrameReadyMediaPath.clear();
    // Silent while out of sight; OpenVideoFile restores the playlist's own mute setting and
    // volume.
    next.MediaPlayer->SetAudioMuted(true);
    next.MediaPlayer->Stop();
    next.MediaPlayer->Open(item->MediaPath);
}

void CustomPlaylistMediaPlayer::OnVideoEvent(MediaPlayerState& sender, MediaEventType kind) {
    // The role is taken before listeners run, since one of them may cause a swap.
    const bool isCurrent = &sender == &CurrentPlayer();
    if (isCurrent) Raise(sender, kind);
    switch (kind) {
    case MediaEventType::FirstFrameReady:
        sender.LastFirstFrameReadyMediaPath = sender.MediaPlayer->MediaPath();
        if (isCurrent) return;
        // The swap comes before the event is passed on, so its listeners already find the sender
        // in the current role.
        if (sender.WaitingForFirstFrameThenImmediatelySwap) {
            Log.Debug("FirstFrameReady: swapping to {}", sender.MediaPlayer->MediaPath());
            PlayNextAndSwap();
        }
        Raise(sender, kind);
        return;
    // The current player's event was passed on above; this adds the hidden one's without sending
    // either twice.
    case MediaEventType::FinishedSeeking:
        if (!isCurrent) Raise(sender, kind);
        return;
    case MediaEventType::FinishedPlaying: {
        const MediaItem* next = Playlist.ItemAt(PlaylistIndex + 1);
        // Without a follower that plays by itself, the finished clip stays current and the index
        // stays put.
        if (!isCurrent || !next || !next->AutoPlay || NextPlayer().WaitingForFirstFrameThenImmediatelySwap) return;
        if (NextPlayer().LastFirstFrameReadyMediaPath == next->MediaPath)
            Log.Debug("FinishedPlaying-FirstFrameReady: swapping to {}", next->MediaPath);
        // The playlist advances now, whether the next item can show at once or only at its first frame, so that the
        // index always names the item on screen. An item already waiting for its first frame, after a jump, follows
        // this one instead.
        NextItem();
        return;
    }
    default: return;
    }
}

// Prepares the hidden player for the item and decides when it may be shown. In a list A, B, A the
// player that showed the first A may still hold it, ready, while B plays; the second A then needs
// no opening and is swapped in at once.
void CustomPlaylistMediaPlayer::OpenVideoFile(const MediaItem& item, bool forceAutoPlay) {
    MediaPlayerState& next = Next();
    IMediaPlayer& player = *next.MediaPlayer;
    // A clip that failed to open gets another try.
    const bool alreadyOpened = player.MediaPath() == item.MediaPath && (player.IsReady() || player.IsBuffering());
    Log.Debug("isMediaAlreadyOpened: {}, [{}] - [{}]", alreadyOpened, player.MediaPath(), item.MediaPath);

    const bool autoPlay = forceAutoPlay || item.AutoPlay;
    player.SetAudioMuted(_playlistAudioMuted);
    player.SetAudioVolume(_playlistAudioVolume);
    next.MediaItem = item;
    if (alreadyOpened) {
        // The clip stays open but hidden, and an earlier wish to swap it in is dropped.
        if (!autoPlay) next.WaitingForFirstFrameThenImmediatelySwap = false;
        else if (next.LastFirstFrameReadyMediaPath == item.MediaPath) PlayNextAndSwap();
        else {
            // Opened but still without a picture: the FirstFrameReady event will do the swap.
            next.LastFirstFrameReadyMediaPath.clear();
            next.WaitingForFirstFrameThenImmediatelySwap = true;
        }
        return;
    }
    next.LastFirstFrameReadyMediaPath.clear();
    // An item without a path has nothing to show, so no swap follows and the current player keeps
    // its role.
    if (item.MediaPath.empty()) {
        player.Close();
        next.WaitingForFirstFrameThenImmediatelySwap = false;
        return;
    }
    if (!player.MediaPath().empty() && player.MediaPath() != item.MediaPath)
        Log.Warn("Video buffering miss: pre-loaded {}, expected {}", player.MediaPath(), item.MediaPath);
    // Set before Open, so that a first frame reported during that call would already find it.
    next.WaitingForFirstFrameThenImmediatelySwap = autoPlay;
    player.Open(item.MediaPath);
}

// Playing from the start is the rewind of media that is reused.
void CustomPlaylistMediaPlayer::PlayNextAndSwap() {
    MediaPlayerState& incoming = Next();
    incoming.MediaPlayer->Play(incoming.MediaItem.Loop);
    SwapPlayers();
}

// The format and PlaylistItemChanged go out before the roles change, so that event still carries
// the outgoing clip's path; SwappedPlayers goes out after. The flag is cleared because, left set,
// it would block preloading once this player is hidden again.
void CustomPlaylistMediaPlayer::SwapPlayers() {
    MediaPlayerState& incoming = Next();
    Format.Set(incoming.MediaItem.Format);
    RaiseOwn(MediaEventType::PlaylistItemChanged);
    incoming.WaitingForFirstFrameThenImmediatelySwap = false;
    _current = 1 - _current;
    SwappedPlayers.Execute();
}

void CustomPlaylistMediaPlayer::Raise(const MediaPlayerState& sender, MediaEventType kind) {
    Events.Execute({sender.MediaPlayer.get(), kind, sender.MediaPlayer->MediaPath()});
}

void CustomPlaylistMediaPlayer::RaiseOwn(MediaEventType kind) {
    Events.Execute({nullptr, kind, CurrentPlayer().MediaPlayer->MediaPath()});
}

} // namespace qd
