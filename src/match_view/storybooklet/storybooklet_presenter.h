/*
 * Declares the presenter behind the component catalogue scene. The view lists componentKeys, calls
 * choose with one of them and shows whatever shownComponent then names, while value and setValue
 * let it edit the sample data of the chosen entry.
 */
#pragma once

#include "match_view/storybooklet/storybooklet_ui.h"
#include "match_view/video/custom_playlist_media_player.h"
#include "platform/engine/presenter.h"
#include "platform/engine/scene_manager.h"
#include "platform/services/backend_address.h"

namespace qd {

class QuendrelStoryBooklet : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QStringList, componentKeys)
    QD_OUTPUT(QString, currentComponentKey)
    /// The entry whose component shows; empty while none does.
    QD_OUTPUT(QString, shownComponent)
    QD_OUTPUT(int, screenMask)
    QD_OUTPUT(int, playlistLength)

public:
    Q_INVOKABLE void choose(const QString& componentKey);
    /// The current entry's sample value under the key.
    Q_INVOKABLE QVariant value(const QString& key);
    Q_INVOKABLE void setValue(const QString& key, const QVariant& value);
    Q_INVOKABLE void playFromItem(int index);
    // Only logs that the view's crossfade has ended; no state changes.
    Q_INVOKABLE void crossfadeCompleted();
    Q_INVOKABLE void close();

private:
    void OnCreate() override;
    void DefineStates();
    // Builds the callback that publishes the entry's key and screen mask; Hide builds the one that
    // clears the key and leaves the mask.
    StorybookletUI::Action Show(const char* componentKey);
    StorybookletUI::Action Hide();

    Inject<CustomPlaylistMediaPlayer> _player{this};
    Inject<BackendAddress> _backend{this};
    Inject<SceneManager> _scenes{this};
    StorybookletUI _storybooklet;
};

} // namespace qd
