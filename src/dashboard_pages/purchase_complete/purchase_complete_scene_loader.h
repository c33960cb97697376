#pragma once

#include "platform/runtime/task.h"

namespace qd {

class SceneManager;
struct GenericStoreProductDetailModel;
struct OverlayLoadingModel;
struct PurchaseCompleteTriggerModel;
struct StoreModel;

/// Shows each published content in the purchase-complete scene. It also ends the loading overlay of every
/// purchase, wherever that began and however it went.
class PurchaseCompleteSceneLoader : public Owner {
public:
    PurchaseCompleteSceneLoader(PurchaseCompleteTriggerModel& trigger, OverlayLoadingModel& overlay, StoreModel& store,
                                GenericStoreProductDetailModel& productDetail, SceneManager& scenes)
        : _trigger(trigger), _overlay(overlay), _store(store), _productDetail(productDetail), _scenes(scenes) {}

    void Initialize();

private:
    Task<> Load();
    void UnloadIfAny();
    void FinishPurchase();

    PurchaseCompleteTriggerModel& _trigger;
    OverlayLoadingModel& _overlay;
    StoreModel& _store;
    GenericStoreProductDetailModel& _productDetail;
    SceneManager& _scenes;
    /// From the start of a load to the next request to unload.
    bool _holdsScene = false;
};

} // namespace qd
