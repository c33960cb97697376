#include "tutorial/guide/guide_scene_loader.h"

#include "foundation/widgets/general_popup_model.h"
#include "platform/engine/scene_manager.h"
#include "tutorial/guide/guide_trigger_model.h"

namespace qd {
namespace {

constexpr const char* GuideScene = "Guide";

} // namespace

void GuideSceneLoader::Initialize() {
    _guide.GuideRequested.WhereTrue().Subscribe(*this, &GuideSceneLoader::Load);
    _guide.RequestGuideDismiss.Subscribe(*this, &GuideSceneLoader::UnloadIfAny);
}

Task<> GuideSceneLoader::Load() {
    // Not awaited: the load queues behind it, and a dismissal in between must find a load to overtake, else the
    // guide would stay up blocking every touch. It also takes this off the close chain, so that however many
    // requests replace each other, one dismissal gives the back key back.
    UnloadIfAny({});
    _isUp = true;
    _closeChain.Listeners.Add(this);
    if (co_await _scenes.Load(GuideScene)) HidePopupsIfAny();
}

Task<> GuideSceneLoader::UnloadIfAny(Action onComplete) {
    if (!std::exchange(_isUp, false)) co_return;
    _closeChain.Listeners.Remove(this);
    co_await _scenes.Unload(GuideScene);
    if (onComplete) onComplete();
}

void GuideSceneLoader::HidePopupsIfAny() {
    _popup.Active.Set(false);
}

} // namespace qd
