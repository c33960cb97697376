#pragma once

#include "foundation/guide/guide_target_manager.h"
#include "foundation/presenters/ui_presenters.h"
#include "match/navigation/game_navigation.h"
#include "tutorial/match/steps/tutorial_model.h"
#include "tutorial/match/widgets/tutorial_widget_models.h"

namespace qd {

class TapButtonPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void tap();

private:
    UIWidgetModel& Model() override { return *_model; }

    Inject<TapButtonModel> _model{this};
};

class TutorialHintPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, text)

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override { Bind(_text, _model->HintText); }

    Inject<TutorialHintModel> _model{this};
};

/// Shows exactly the overlay elements whose filter tags the steps name.
class TutorialOverlaysPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnCreate() override;

    Inject<TutorialOverlaysModel> _model{this};
};

/// Around the guide targets that an overlay leaves lit, while it is enabled.
class TutorialOverlayArea : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QStringList, lit)
    /// The item in whose units `area` is given.
    QD_INPUT(QQuickItem*, view)
    /// Where they were last seen, when none is to be seen now.
    QD_OUTPUT(QRectF, area)

private:
    void OnEnable() override;
    void FollowTargets();

    Inject<GuideTargetManager> _targets{this};
};

class TutorialTooltipDialogPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void dismiss();

private:
    UIWidgetModel& Model() override { return *_model; }

    Inject<TutorialTooltipDialogModel> _model{this};
};

/// What lies over the intro.
class TutorialButtonPanel : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)

private:
    void OnCreate() override;

    Inject<TutorialModel> _tutorial{this};
    Inject<GameNavigationModel> _navigation{this};
};

} // namespace qd
