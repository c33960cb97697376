#pragma once

#include <array>

#include "match_view/video/media_playlist.h"
#include "platform/engine/video/media_player.h"
#include "platform/runtime/property.h"

namespace qd {

class IWebClient;

struct PlayerEventRecord {
    std::string Url;
    MediaEventType EventType;
    bool FromCurrentPlayer;
    /// The inner player that raised it.
    IMediaPlayer* Sender = nullptr;
};

struct MediaPlayerState {
    std::unique_ptr<IMediaPlayer> MediaPlayer;
    /// The item it was last given.
    MediaItem Item;
    bool WaitingForFirstFrameThenImmediatelySwap = false;
};

/// Plays a playlist without gaps: while one inner player shows an item the other opens the next, and they exchange
/// roles only when that one has a picture.
class CustomPlaylistMediaPlayer : public IVideoSource, public Owner {
public:
    explicit CustomPlaylistMediaPlayer(IWebClient& web);

    MediaPlaylist Playlist;
    int PlaylistIndex = 0;
    /// Those of both inner players, and the playlist's own.
    Command<PlayerEventRecord> Events;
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

    /// A video that has ended counts as playing unless another is due to follow it.
    bool IsPlaying() const;

    /// Stops whatever the player out of sight has opened.
    void StopNextPlayer() { Next().MediaPlayer->Stop(); }
    /// These are false when there is no such item.
    bool JumpToItem(int index);
    bool NextItem();

private:
    MediaPlayerState& Next() { return _playerStates[1 - _current]; }

    bool JumpToItemInternal(int index, bool forceAutoPlay);
    void BufferNextItem();
    void OnVideoEvent(const MediaPlayerState& sender, MediaEventType type);
    void OpenVideoFile(const MediaItem& item, bool forceAutoPlay);
    void SwapPlayers();
    void Raise(const MediaPlayerState& sender, MediaEventType type);

    std::array<MediaPlayerState, 2> _playerStates;
    std::size_t _current = 0;
    Command<> _frameChanged;
};

} // namespace qd
