#pragma once

#include "dashboard/home/container_slots.h"
#include "dashboard/home/home_page_model.h"
#include "dashboard/navigation/dashboard_pages_config.h"
#include "domain/backend/connections.h"
#include "foundation/presenters/ui_presenters.h"
#include "foundation/time/time_provider.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/engine/application.h"
#include "services/player/player_rewards_model.h"

namespace qd {

class HomePagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `LockableContainerPtr` each, null for an empty slot.
    QD_ROWS(chestSlots)
    QD_OUTPUT(int, unclaimedRewards)
    QD_OUTPUT(bool, gameInProgress)

public:
    Q_INVOKABLE void play();
    Q_INVOKABLE void openCampaign();

Q_SIGNALS:
    /// Not for the containers that were there when the page started.
    void containerArrived(int slot);

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "Home"; }
    void Initialize() override;
    void Close() override { _application->Quit(); }
    void ConfigureSlots(const std::vector<LockableContainerPtr>& containers);

    Inject<HomePageModel> _model{this};
    Inject<DashboardPagesConfig> _pages{this};
    Inject<ToastMessageService> _toasts{this};
    Inject<PlayerRewardsModel> _rewards{this};
    Inject<Application> _application{this};
    ContainerSlots _slots;
    bool _firstUpdateSkipped = false;
};

class DropContainerSlotPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QVariant, container)
    /// "Empty", or the container's state.
    QD_OUTPUT(QString, state)
    QD_OUTPUT(int, tier)
    QD_OUTPUT(QString, picture)
    QD_OUTPUT(int, secondsToUnlock)
    /// Only while it is unlocking.
    QD_OUTPUT(QVariant, unlocksAt)

public:
    Q_INVOKABLE void tap();
    Q_INVOKABLE void countdownFinished();
    /// While a new pack flies into this slot
    Q_INVOKABLE void setArriving(bool arriving);

private:
    void OnCreate() override;
    void Configure(const QVariant& wrapped);
    void Arrive(bool arriving);

    Inject<HomePageModel> _model{this};
    /// The look the container was given, which a tap follows until the next list arrives.
    std::optional<LockableContainer::State> _look;
    bool _arriving = false;
};

/// The live-event news on the play button.
class PlayButtonPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, eventIsLive)
    /// "hh:mm:ss" to the next event's start, without a sign or the days.
    QD_OUTPUT(QString, eventStartsIn)
    QD_OUTPUT(bool, showsStartsIn)

private:
    /// The event display is worked out on every this many frames only.
    static constexpr int UpdateTick = 30;

    void OnEnable() override;
    void Refresh();
    std::optional<EventListItem> NextEvent() const;

    Inject<GameConnectionModel> _connections{this};
    Inject<ITimeProvider> _time{this};
    int _frames = 0;
};

} // namespace qd
