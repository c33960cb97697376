/*
 * Connects the tutorial's QML items with its models. Taps and dismissals go into the models, while
 * overlay filters and the navigation path decide what is shown. Those two are followed by
 * subscriptions made in OnCreate, but the lit area is worked out anew in each late frame while its
 * presenter is enabled.
 */
#include "tutorial/match/widgets/tutorial_presenters.h"

#include "tutorial/match/widgets/tutorial_overlays.h"

namespace qd {

void TapButtonPresenter::tap() {
    Handle([this] { _model->OnButtonTap.Execute(); });
}

void TutorialOverlaysPresenter::OnCreate() {
    _model->VisibleOverlayFilters.Subscribe(*this, [](const std::vector<std::string>& filters) {
        // An empty filter list hides every overlay.
        for (TutorialOverlayElement* const overlay : TutorialOverlayManager::Overlays())
            overlay->Toggle(std::ranges::count(filters, overlay->FilterTag.toStdString()) > 0);
    });
}

void TutorialOverlayArea::OnEnable() {
    EveryLateFrame(WhileEnabled, [this] { FollowTargets(); });
}

void TutorialOverlayArea::FollowTargets() {
    const QStringList& lit = _lit.Value();
    QRectF area;
    // The result is one bounding box in the view's units: targets spanning x 0 to 10 and 20 to 30
    // give 0 to 30, gap included.
    for (const GuideTargetPtr& target : _targets->RegisteredGuideTargets()) {
        if (lit.contains(QString::fromStdString(target->Id)) && target->Item && target->Item->isVisible())
            area |= target->Item->mapRectToItem(view(), target->Item->boundingRect());
    }
    if (!area.isEmpty()) _area = area;
}

void TutorialTooltipDialogPresenter::dismiss() {
    Handle([this] { _model->Active.Set(false); });
}

void TutorialButtonPanel::OnCreate() {
    // Read once, so the match must be chosen before this presenter is created.
    const std::shared_ptr<const TutorialMatchConfig> match = _tutorial->MatchConfig.Value();
    if (!match || !match->ShowIntro) return;
    _active = true;
    // Once the match has left the matchmaking page, the panel is gone for good.
    _navigation->CurrentPath.Where([](GameNavigationPath path) { return path != GameNavigationPath::Matchmaking; })
        .First()
        .Subscribe(*this, [this] { _active = false; });
}

} // namespace qd
