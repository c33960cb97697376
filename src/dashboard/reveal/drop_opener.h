#pragma once

#include "dashboard/reveal/drop_reveal_model.h"
#include "services/service_result.h"

namespace qd {

class DropContainerService;
class SceneManager;
class ToastMessageService;
struct OverlayLoadingModel;

/// Opens containers and hands their drops to the reveal, which ends the loading overlay. After a failure the
/// overlay is off, the player has been told, and the result is false.
class DropOpener : public Owner {
public:
    DropOpener(DropRevealModel& reveal, DropContainerService& containers, OverlayLoadingModel& overlay,
               ToastMessageService& toasts)
        : _reveal(reveal), _containers(containers), _overlay(overlay), _toasts(toasts) {}

    Task<bool> OpenUnlocked(DropContainerPtr container);
    Task<bool> OpenForGems(LockableContainerPtr container);

private:
    Task<bool> Reveal(ServiceTask<Drop> opening);

    DropRevealModel& _reveal;
    DropContainerService& _containers;
    OverlayLoadingModel& _overlay;
    ToastMessageService& _toasts;
};

/// Loads the reveal's scene for the first opening. It then stays until the dashboard ends.
class DropRevealSceneLoader : public Owner {
public:
    DropRevealSceneLoader(DropRevealModel& reveal, SceneManager& scenes) : _reveal(reveal), _scenes(scenes) {}

    void Initialize();
    bool DropRevealSceneIsLoaded() const;

private:
    /// Once at a time; one that did not succeed is tried again at the next pack.
    void LoadSceneIfAppropriate();
    Task<> LoadDropRevealScene();

    DropRevealModel& _reveal;
    SceneManager& _scenes;
    bool _loading = false;
};

} // namespace qd
