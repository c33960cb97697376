/*
 * Runs the component catalogue: it registers sample entries with a StorybookletUI, passes the
 * user's choices and edits on to it, and publishes which component should show. Entries are
 * defined once in OnCreate; after that, choose selects one, value and setValue work on the
 * selected entry's properties, and the Show and Hide actions given to each entry set the outputs
 * the view reads.
 */
#include "match_view/storybooklet/storybooklet_presenter.h"

#include "platform/runtime/timers.h"

namespace qd {

void QuendrelStoryBooklet::OnCreate() {
    Console::Write(LogType::Log, "Defining States");
    DefineStates();
    // Must come after DefineStates, because the keys are copied once and an entry defined later
    // would not be listed.
    QStringList keys;
    for (const std::string& key : _storybooklet.ComponentKeys()) keys.append(ToView<QString>(key));
    _componentKeys = keys;
    EveryFrame(*this, [this] { _storybooklet.Update(); });
}

void QuendrelStoryBooklet::DefineStates() {
    for (const char* clip : {"/clips/intro_keeper.mp4", "/clips/intro_striker.mp4"})
        _player->Playlist.Items.push_back({.MediaPath = _backend->Url + clip, .Format = VideoFormat::Portrait});
    // Read after the clips are added, so that the length counts them.
    _playlistLength = static_cast<int>(_player->Playlist.Items.size());
    for (const MediaPlayerState& state : _player->PlayerStates()) {
        // The handler keeps the address of the state and compares it with the current player's, so
        // PlayerStates must hand out the player's own lasting elements, not temporaries. The
        // comparison is made per event, as the players may have swapped roles since.
        state.MediaPlayer->Events().Subscribe(*this, [this, &state](MediaEventType type) {
            if (type == MediaEventType::PlaylistFinished) return;
            const bool current = &state == &_player->CurrentPlayer();
            Console::Write(LogType::Log, fmt::format("[{}] {}", current ? "CurrentPlayer" : "NextPlayer", type));
        });
    }

    _storybooklet.DefineComponent("CustomPlaylistMediaPlayer", {}, {}, {}, Show("CustomPlaylistMediaPlayer"), Hide(), 0,
                                  false);
    // Fills the entry's editable properties with sample data, which value reads and setValue
    // overwrites.
    const auto samplePlayer = [this](EditableProperties& props) {
        props["Name"] = "Ada Volley";
        props["AvatarUrl"] = ToView<QString>(_backend->Url + "/avatars/avatar_07.png");
        props["Rank"] = 0;
        props["TotalGamesPlayed"] = 64;
        props["TotalGamesWon"] = 10;
        props["Fans"] = 12364;
        props["Coins"] = 100;
    };
    _storybooklet.DefineComponent("Player panel", samplePlayer, {}, {}, Show("Player panel"), Hide(), 1, false);
    _storybooklet.DefineComponent("CrossfadeRawImage", {}, {}, {}, Show("CrossfadeRawImage"), Hide(), 0, false);
}

// The action captures the pointer, not the text, so the key must outlive the entry; the callers
// pass string literals.
StorybookletUI::Action QuendrelStoryBooklet::Show(const char* componentKey) {
    return [this, componentKey](EditableProperties&) {
        // Set before the component's name, so that a view reacting to the name finds the mask up
        // to date.
        _screenMask = _storybooklet.ScreenMask();
        _shownComponent = QString(componentKey);
    };
}

StorybookletUI::Action QuendrelStoryBooklet::Hide() {
    return [this](EditableProperties&) { _shownComponent = QString(); };
}

void QuendrelStoryBooklet::choose(const QString& componentKey) {
    Handle([&] {
        _storybooklet.Choose(componentKey.toStdString());
        // Read back from the catalogue rather than copied from the argument, so the output shows
        // what was really selected.
        _currentComponentKey = ToView<QString>(_storybooklet.CurrentComponentKey().value_or(""));
    });
}

// Gives an invalid QVariant while no entry is selected.
QVariant QuendrelStoryBooklet::value(const QString& key) {
    QVariant value;
    Handle([&] {
        if (const auto& current = _storybooklet.CurrentComponentKey())
            value = DrawDefaultValue(_storybooklet.GetComponentDefinition(*current)->Properties, key.toStdString());
    });
    return value;
}

void QuendrelStoryBooklet::setValue(const QString& key, const QVariant& value) {
    Handle([&] {
        // Without a selected entry the edit is dropped.
        if (const auto& current = _storybooklet.CurrentComponentKey())
            _storybooklet.GetComponentDefinition(*current)->Properties[key.toStdString()] = value;
    });
}

void QuendrelStoryBooklet::playFromItem(int index) {
    Handle([&] {
        Console::Write(LogType::Log, "Play Playlist - video");
        // The next player is stopped before the jump, so that what it was playing does not run on
        // beside the chosen item.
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
