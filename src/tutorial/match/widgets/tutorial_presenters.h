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

class TutorialOverlaysPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The item in whose units `area` is given.
    QD_INPUT(QQuickItem*, view)
    QD_OUTPUT(bool, active)
    /// Around everything that is lit, or was last.
    QD_OUTPUT(QRectF, area)

private:
    void OnCreate() override;
    void FollowTargets();

    Inject<TutorialOverlaysModel> _model{this};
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
