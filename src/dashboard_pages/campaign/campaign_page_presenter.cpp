/*
 * Turns the campaign model into rows and outputs for the view, and the view's taps into model
 * commands. Each step becomes one row, whose kind follows from what the step holds. A claim leaves
 * through the ClaimReward command and comes back as OnRewardClaimed, when the position kept from
 * the tap tells the currency bar where the coins start.
 */
#include "dashboard_pages/campaign/campaign_page_presenter.h"

#include "dashboard/bars/currencies_bar_model.h"
#include "domain/player/currency_codes.h"

namespace qd {
namespace {

Row RowOf(QVariantMap cell, const CampaignTierConfig& tier) {
    cell.insert({{"tier", tier.Tier}, {"winFans", tier.Win}, {"lossFans", tier.Loss}});
    return {cell, "tier"};
}

// The claim button's state and id travel in the row. For a reward that is no currency, or whose
// amount is 0, "currency" is an empty string, so the view can tell the two apart by it.
Row RowOf(QVariantMap cell, const RewardStep& step) {
    const CampaignRewardConfig& reward = step.Reward;
    // An item has neither a currency nor an amount to show.
    const auto currency = reward.Amount > 0 ? ParseCurrencyCode(reward.ItemReward) : std::nullopt;
    cell.insert({{"rewardId", ToView<QString>(reward.RewardId)},
                 {"image", ToView<QString>(reward.Icon)},
                 {"currency", currency ? ToView<QString>(*currency) : QString("")},
                 {"amount", reward.Amount},
                 {"claimed", step.RewardClaimed}});
    return {cell, "reward"};
}

} // namespace

void CampaignPagePresenter::Initialize() {
    _model->CampaignSteps.Subscribe(*this, &CampaignPagePresenter::SetData);
    Bind(_claiming, _model->ClaimingInProgress);
    Bind(_fans, _player->Fans);
    Bind(_avatarUrl, _player->AvatarUrl);
    _model->OnRewardClaimed.Subscribe(*this, [this](const RewardClaimedEvent& claim) {
        _messages->Publish(EmitCurrenciesEvent{claim.Currency, claim.Amount, _lastClaimPosition});
        Q_EMIT rewardClaimed();
    });
}

void CampaignPagePresenter::claimReward(QPointF position, const QString& rewardId) {
    Handle([&] {
        // Stored before the command runs, because the handler of OnRewardClaimed reads it, and the
        // command carries only the id.
        _lastClaimPosition = position;
        _model->ClaimReward.Execute(rewardId.toStdString());
    });
}

void CampaignPagePresenter::SetData(const std::vector<CampaignStep>& steps) {
    // Returning here leaves _scrollToLast untouched, so an empty ladder does not use up the one
    // jump to the open step.
    if (steps.empty()) return;
    // The exchange reads the flag and clears it in one go: the first ladder with steps sets the
    // opening row, later ones leave it alone.
    if (std::exchange(_scrollToLast, false)) _firstStep = _model->UnreachedStepIndex;
    std::vector<Row> rows;
    for (const CampaignStep& step : steps) {
        const QVariantMap cell{{"fans", step.Fans},
                               {"league", ToView<QString>(step.League)},
                               {"reached", step.Reached},
                               {"progress", step.Progress}};
        // The visitor is generic, so overload resolution picks the tier or the reward version of
        // RowOf. A new kind of content would need its own overload to compile.
        rows.push_back(std::visit([&](const auto& content) { return RowOf(cell, content); }, step.Content));
    }
    _steps.Set(std::move(rows));
}

} // namespace qd
