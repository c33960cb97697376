/*
 * Opens a container while the reveal's scene loads. Both open methods announce the pack type
 * through Preload, which the scene loader listens to, and then hand the backend's answer to
 * Reveal. That publishes the drop or reports the failure.
 */
#include "dashboard/reveal/drop_opener.h"

#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/engine/scene_manager.h"
#include "services/packs/drop_container_service.h"

namespace qd {

Task<bool> DropOpener::OpenUnlocked(DropContainerPtr container) {
    // The type is read before the container is moved into the service call below.
    _reveal.Preload.ForceSet(container->DropRevealType);
    return Reveal(_containers.OpenUnlockedDropContainer(std::move(container)));
}

Task<bool> DropOpener::OpenForGems(LockableContainerPtr container) {
    _reveal.Preload.ForceSet(container->DropRevealType);
    return Reveal(_containers.InstantlyUnlockDropContainerForCurrency(std::move(container)));
}

Task<bool> DropOpener::Reveal(ServiceTask<Drop> opening) {
    const auto drop = co_await opening;
    if (drop) {
        _reveal.LoadedDrop.Set(*drop);
    } else {
        _overlay.Active.Set(false);
        _toasts.ShowNew(LocalizedTerms::Something_went_wrong());
    }
    co_return drop.has_value();
}

void DropRevealSceneLoader::Initialize() {
    _reveal.Preload.WhereTrue().Subscribe(*this, &DropRevealSceneLoader::LoadSceneIfAppropriate);
}

bool DropRevealSceneLoader::DropRevealSceneIsLoaded() const {
    return _scenes.IsLoaded("DropReveal");
}

void DropRevealSceneLoader::LoadSceneIfAppropriate() {
    if (!_loading && !DropRevealSceneIsLoaded()) LoadDropRevealScene();
}

Task<> DropRevealSceneLoader::LoadDropRevealScene() {
    // Set before waiting, so that another Preload in the meantime does not start a second load.
    _loading = true;
    co_await _scenes.Load("DropReveal");
    // The result is not looked at here: the next Preload asks the scene manager whether the scene
    // is there.
    _loading = false;
}

} // namespace qd
