#pragma once

#include "match_view/video/custom_playlist_media_player.h"
#include "platform/engine/presenter.h"
#include "platform/engine/scene_manager.h"
#include "platform/services/backend_address.h"

namespace qd {

class QuendrelStoryBooklet : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(int, playlistLength)
    QD_OUTPUT(QString, sampleAvatarUrl)

public:
    Q_INVOKABLE void playFromItem(int index);
    Q_INVOKABLE void crossfadeCompleted();
    Q_INVOKABLE void close();

private:
    void OnCreate() override;

    Inject<CustomPlaylistMediaPlayer> _player{this};
    Inject<BackendAddress> _backend{this};
    Inject<SceneManager> _scenes{this};
};

} // namespace qd
