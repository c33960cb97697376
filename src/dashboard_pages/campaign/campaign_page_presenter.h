#pragma once

#include <QPointF>

#include "dashboard_pages/campaign/campaign_page_model.h"
#include "domain/player/player_model.h"
#include "foundation/presenters/ui_presenters.h"
#include "platform/runtime/message_broker.h"

namespace qd {

class CampaignPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    /// Of the kinds "tier" and "reward".
    QD_ROWS(steps)
    /// The row at which the page opens.
    QD_OUTPUT(int, firstStep)
    QD_OUTPUT(bool, claiming)
    QD_OUTPUT(int, fans)
    QD_OUTPUT(QString, avatarUrl)

public:
    /// `position` is where the reward lies on the canvas.
    Q_INVOKABLE void claimReward(QPointF position, const QString& rewardId);

Q_SIGNALS:
    void rewardClaimed();

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "Campaign"; }
    void Close() override { _model->ClosePage.Execute(); }
    void Initialize() override;

    void SetData(const std::vector<CampaignStep>& steps);

    Inject<CampaignPageModel> _model{this};
    Inject<PlayerModel> _player{this};
    Inject<MessageBroker> _messages{this};
    QPointF _lastClaimPosition;
    /// Only the first ladder shown goes to the step to act on; later ones keep the list where it is.
    bool _scrollToLast = true;
};

} // namespace qd
