/*
 * Exposes the reward dialogs to QML. The base carries the shared outputs and the claim action but
 * cannot be created there; each kind of ticket has a creatable element that adds one picture.
 * Shared code reaches the injected model of the subclass through the virtual Model().
 */
#pragma once

#include "dashboard_pages/reward_tickets/reward_dialog_models.h"
#include "domain/match/event_configs_model.h"
#include "foundation/presenters/ui_presenters.h"

namespace qd {

class RewardDialogPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_NAMED_ELEMENT(RewardDialogPresenter)
    QML_UNCREATABLE("Each kind of ticket has its own")
    /// The player's row, its position from 0, and its score as rich text.
    QD_OUTPUT(QVariant, entry)
    QD_OUTPUT(int, position)
    QD_OUTPUT(QString, scoreText)
    QD_OUTPUT(bool, redeeming)

public:
    Q_INVOKABLE void claim();

protected:
    // Narrows the return type, so the base can use Redeem and RedeemInProgress without a cast, and
    // leaves the choice of model to the subclass.
    RewardDialogModel& Model() override = 0;
    void Initialize() override;
    // `place` counts from 1. `metric` goes into the entry as a number, while `score` is the
    // finished text for display.
    void ShowTicket(int place, int metric, std::string score);
};

class EventRewardDialogPresenter : public qd::RewardDialogPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, eventIcon)

private:
    RewardDialogModel& Model() override { return *_model; }
    void Initialize() override;
    void OnActiveRewardChanged(const std::optional<EventRewardTicket>& ticket);

    Inject<EventRewardDialogModel> _model{this};
    Inject<EventConfigsModel> _events{this};
};

class LeaderboardRewardDialogPresenter : public qd::RewardDialogPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, rewardImage)

private:
    RewardDialogModel& Model() override { return *_model; }
    void Initialize() override;
    void OnActiveRewardChanged(const std::optional<WeeklyGroupRewardTicket>& ticket);

    Inject<LeaderboardRewardDialogModel> _model{this};
};

} // namespace qd
