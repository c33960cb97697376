#pragma once

#include <array>

#include "match_view/video/media_playlist.h"
#include "platform/engine/video/media_player.h"
#include "platform/runtime/property.h"

namespace qd {

class IWebClient;

/// An event of the playlist player: one of an inner player's, or its own when `Sender` is null.
struct PlaybackEvent {
    IMediaPlayer* Sender = nullptr;
    MediaEventType Kind;
    /// The sender's, or the playlist player's when it sent the event.
    std::string Url;
};

struct MediaPlayerState {
    std::unique_ptr<IMediaPlayer> MediaPlayer;
    /// The item it was last given.
    qd::MediaItem MediaItem;
    /// Cleared whenever it is told to open or reuse media.
    std::string LastFirstFrameReadyMediaPath;
    bool WaitingForFirstFrameThenImmediatelySwap = false;
};

/// Plays a playlist without gaps: while one inner player shows an item the other opens the next, and they exchange
/// roles only when that one has a picture.
class CustomPlaylistMediaPlayer : public IVideoSource, public Owner {
public:
    explicit CustomPlaylistMediaPlayer(IWebClient& web);

    MediaPlaylist Playlist;
    int PlaylistIndex = 0;
    /// Every event of the current inner player, the first frames and finished seeks of the next one, and the
    /// playlist's own.
    Command<PlaybackEvent> Events;
    /// After every swap, once the roles have changed.
    Command<> SwappedPlayers;
    /// Of the item on screen.
    Property<VideoFormat> Format;

    QImage Frame() override;
    QSize FrameSize() const override;
    Observable<Unit> FrameChanged() const override { return _frameChanged; }
    /// The current player's; a clip that ends there advances the playlist at once.
    void CatchUp() override;

    const MediaItem* PlaylistItem() const { return Playlist.ItemAt(PlaylistIndex); }
    const MediaPlayerState& CurrentPlayer() const { return _playerStates[_current]; }
    const MediaPlayerState& NextPlayer() const { return _playerStates[1 - _current]; }
    const std::array<MediaPlayerState, 2>& PlayerStates() const { return _playerStates; }

    /// A video that has ended counts as playing unless another is due to follow it; one still opening does not.
    bool IsPlaying() const;

    float AudioVolume() const { return _playlistAudioVolume; }
    void SetAudioVolume(float volume);
    bool AudioMuted() const { return _playlistAudioMuted; }
    void SetAudioMuted(bool muted);

    /// Plays the clip on screen from its start; nothing while there is none.
    void Play() { Current().MediaPlayer->Play(Current().MediaItem.Loop); }
    /// Stops whatever the player out of sight has opened.
    void StopNextPlayer() { Next().MediaPlayer->Stop(); }
    /// These are false, and do nothing, when there is no such item; at the end `NextItem` also finishes the playlist.
    bool JumpToItem(int index);
    bool NextItem();
    bool PrevItem();
    bool CanJumpToItem(int index) const { return Playlist.HasItemAt(index); }

private:
    MediaPlayerState& Current() { return _playerStates[_current]; }
    MediaPlayerState& Next() { return _playerStates[1 - _current]; }

    bool JumpToItemInternal(int index, bool forceAutoPlay);
    void BufferNextItem();
    void OnVideoEvent(MediaPlayerState& sender, MediaEventType kind);
    void OpenVideoFile(const MediaItem& item, bool forceAutoPlay);
    void PlayNextAndSwap();
    void SwapPlayers();
    void Raise(const MediaPlayerState& sender, MediaEventType kind);
    void RaiseOwn(MediaEventType kind);

    std::array<MediaPlayerState, 2> _playerStates;
    std::size_t _current = 0;
    Seconds _bufferPreloadPeriod = std::chrono::seconds(20);
    float _playlistAudioVolume = 1;
    bool _playlistAudioMuted = false;
    Command<> _frameChanged;
};

} // namespace qd
