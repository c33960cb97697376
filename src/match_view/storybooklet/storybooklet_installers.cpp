/*
 * Makes the component catalogue reachable and able to run: one installer adds a debug panel action
 * that loads its scene, the other binds the media player which that scene's presenter injects.
 */
#include "match_view/storybooklet/storybooklet_installers.h"

#include "app/debug/debug_panel.h"
#include "match_view/video/custom_playlist_media_player.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/container.h"
#include "platform/services/web/web_client.h"

namespace qd {

namespace {

class StorybookletLauncher : public Owner {
public:
    // Keeps references only, so the panel and the scene manager must outlive the launcher.
    StorybookletLauncher(DebugPanel& panel, SceneManager& scenes) : _panel(panel), _scenes(scenes) {}

    void Initialize() {
        _panel.AddAction(*this, "Application", "Component catalogue", [this] {
            // Hides the panel first, so that it does not stay open over the catalogue.
            _panel.Visible.Set(false);
            _scenes.Load("Storybooklet");
        });
    }

private:
    DebugPanel& _panel;
    SceneManager& _scenes;
};

} // namespace

void InstallStorybookletLauncher(Container& boot) {
    boot.Bind<StorybookletLauncher>();
}

void InstallStorybooklet(Container& scene) {
    scene.Bind<CustomPlaylistMediaPlayer>();
}

} // namespace qd
