/*
 * Shows the player's currencies and carries requests the other way: opening one queues a store
 * category in the model, and PlayerCurrenciesBarController opens the store in answer.
 */
#include "dashboard/bars/currencies_presenters.h"

#include "foundation/text/text_icons.h"

namespace qd {

void PlayerCurrenciesBarPresenter::OnCreate() {
    const auto followedBy = [](const char* icon) {
        // Takes the pointer by copy, since the inner function lives on after OnCreate has
        // returned.
        return [icon](int amount) { return fmt::format("{} {}", amount, icon); };
    };
    Bind(_coins, _model->GlintCoins);
    Bind(_gems, _model->GlintGems);
    Bind(_energy, _model->Energy);
    Bind(_coinsWithIcon, _model->GlintCoins.Select(followedBy(QuendrelTextIcons::GlintCoins)));
    Bind(_gemsWithIcon, _model->GlintGems.Select(followedBy(QuendrelTextIcons::Gems)));
}

void PlayerCurrenciesBarPresenter::OpenStoreAt(StoreCategory category) {
    Handle([&] { _model->QueuedStoreCategoryScroll.ForceSet(category); });
}

void OpenStoreButtonPresenter::handleOpenStore() {
    Handle([this] {
        // Asked for even from outside the dashboard, and before the return to it starts.
        _navigation->Navigate.Execute(DashboardNavigationTrigger::OpenStore);
        if (_coreNavigation->CurrentPath.Value() != CoreNavigationPath::Dashboard)
            _coreNavigation->Navigate.Execute(CoreNavigationTrigger::ReturnToDashboard);
    });
}

void PlayerCurrenciesEmitterPresenter::OnCreate() {
    _messages->Receive<EmitCurrenciesEvent>().Subscribe(*this, [this](const EmitCurrenciesEvent& event) {
        constexpr int maxIcons = 50;
        // An amount of 3 sends 3 icons, 120 sends 50, and zero or less sends none.
        for (int icon = 0; icon < std::min(event.Amount, maxIcons); ++icon)
            Q_EMIT emitted(ToView<QString>(event.Currency), event.Position);
    });
}

} // namespace qd
