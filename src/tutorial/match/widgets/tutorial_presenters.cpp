#include "tutorial/match/widgets/tutorial_presenters.h"

namespace qd {

void TapButtonPresenter::tap() {
    Handle([this] { _model->OnButtonTap.Execute(); });
}

void TutorialOverlaysPresenter::OnCreate() {
    EveryLateFrame(*this, [this] { FollowTargets(); });
}

void TutorialOverlaysPresenter::FollowTargets() {
    const std::vector<std::string>& filters = _model->VisibleOverlayFilters.Value();
    QRectF lit;
    for (const GuideTargetPtr& target : _targets->RegisteredGuideTargets()) {
        if (std::ranges::count(filters, target->Id) > 0 && target->Item && target->Item->isVisible())
            lit |= target->Item->mapRectToItem(view(), target->Item->boundingRect());
    }
    if (!lit.isEmpty()) _area = lit;
    _active = !lit.isEmpty();
}

void TutorialTooltipDialogPresenter::dismiss() {
    Handle([this] { _model->Active.Set(false); });
}

void TutorialButtonPanel::OnCreate() {
    if (!_tutorial->MatchConfig.ShowIntro) return;
    _active = true;
    // Once the match has left the matchmaking page, the panel is gone for good.
    _navigation->CurrentPath.Where([](GameNavigationPath path) { return path != GameNavigationPath::Matchmaking; })
        .First()
        .Subscribe(*this, [this] { _active = false; });
}

} // namespace qd
