#pragma once

#include "foundation/presenters/close_button_model.h"

namespace qd {

class SceneManager;
struct GeneralPopupModel;
struct GuideTriggerModel;

/// Gives every request a fresh guide scene, and swallows the back key while one is up.
class GuideSceneLoader final : public Owner, public ICloseButtonListener {
public:
    GuideSceneLoader(GuideTriggerModel& guide, GeneralPopupModel& popup, CloseButtonModel& closeChain,
                     SceneManager& scenes)
        : _guide(guide), _popup(popup), _closeChain(closeChain), _scenes(scenes) {}

    void Initialize();
    void Dispose() { _closeChain.Listeners.Remove(this); }
    void Close() override {}
    Task<> Load();
    Task<> UnloadIfAny(Action onComplete);
    /// Closes the general popup, which would lie over what the guide points at.
    void HidePopupsIfAny();

private:
    GuideTriggerModel& _guide;
    GeneralPopupModel& _popup;
    CloseButtonModel& _closeChain;
    SceneManager& _scenes;
    /// From a request to its dismissal, so also while the scene is loading.
    bool _isUp = false;
};

} // namespace qd
