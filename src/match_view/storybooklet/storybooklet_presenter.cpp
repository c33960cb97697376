#include "match_view/storybooklet/storybooklet_presenter.h"

namespace qd {

void QuendrelStoryBooklet::OnCreate() {
    Console::Write(LogType::Log, "Defining States");
    for (const char* clip : {"/clips/intro_keeper.mp4", "/clips/intro_striker.mp4"})
        _player->Playlist.Items.push_back({.MediaPath = _backend->Url + clip, .Format = VideoFormat::Portrait});
    _playlistLength = static_cast<int>(_player->Playlist.Items.size());
    _sampleAvatarUrl = _backend->Url + "/avatars/avatar_07.png";

    for (const MediaPlayerState& state : _player->PlayerStates()) {
        state.MediaPlayer->Events().Subscribe(*this, [this, &state](MediaEventType type) {
            if (type == MediaEventType::PlaylistFinished) return;
            const bool current = &state == &_player->CurrentPlayer();
            Console::Write(LogType::Log, fmt::format("[{}] {}", current ? "CurrentPlayer" : "NextPlayer", type));
        });
    }
}

void QuendrelStoryBooklet::playFromItem(int index) {
    Handle([&] {
        Console::Write(LogType::Log, "Play Playlist - video");
        _player->StopNextPlayer();
        _player->JumpToItem(index);
    });
}

void QuendrelStoryBooklet::crossfadeCompleted() {
    Handle([] { Console::Write(LogType::Log, "Crossfade complete"); });
}

void QuendrelStoryBooklet::close() {
    Handle([this] { _scenes->Unload("Storybooklet"); });
}

} // namespace qd
