#pragma once

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "platform/runtime/task.h"

namespace qd {

class Application;
class PlayerService;
class SceneManager;
struct DashboardNavigationModel;
struct GenericStoreProductDetailModel;
struct HomePageModel;
struct MyCardsPageModel;
struct OverlayLoadingModel;
struct PrivateOffersModel;
struct RemoteConfigModel;
struct StoreModel;

/// Keeps the page models in step with the path, and hands the store's detail requests to their popup.
class DashboardPagesController : public Owner {
public:
    DashboardPagesController(DashboardNavigationModel& navigation, HomePageModel& home, MyCardsPageModel& myCards,
                             StoreModel& store, GenericStoreProductDetailModel& productDetail,
                             OverlayLoadingModel& overlay)
        : _navigation(navigation), _home(home), _myCards(myCards), _store(store), _productDetail(productDetail),
          _overlay(overlay) {}

    void Initialize();
    void Dispose();

private:
    DashboardNavigationModel& _navigation;
    HomePageModel& _home;
    MyCardsPageModel& _myCards;
    StoreModel& _store;
    GenericStoreProductDetailModel& _productDetail;
    OverlayLoadingModel& _overlay;
};

/// Loads the store at a visit to its page while it is not loaded. The scene then stays until the dashboard ends.
class StoreSceneLoader : public Owner {
public:
    StoreSceneLoader(DashboardNavigationModel& navigation, SceneManager& scenes)
        : _navigation(navigation), _scenes(scenes) {}

    void Initialize();
    bool StoreSceneIsLoaded() const;

private:
    /// One load at a time: a second visit while the first still loads starts no second copy.
    Task<> HandleNavigationPathChange(DashboardNavigationPath path);

    DashboardNavigationModel& _navigation;
    SceneManager& _scenes;
    bool _loading = false;
};

/// Refreshes what may have changed while a phone had the game in the background.
class AppLifeCycleController : public Owner {
public:
    AppLifeCycleController(Application& application, PlayerService& player, StoreModel& store,
                           PrivateOffersModel& offers, RemoteConfigModel& remoteConfig)
        : _application(application), _player(player), _store(store), _offers(offers), _remoteConfig(remoteConfig) {}

    void Initialize();

private:
    void AppBecameActiveFromBackground();

    Application& _application;
    PlayerService& _player;
    StoreModel& _store;
    PrivateOffersModel& _offers;
    RemoteConfigModel& _remoteConfig;
};

} // namespace qd
