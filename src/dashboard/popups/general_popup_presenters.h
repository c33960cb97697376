/*
 * Declares the presenters of the general popups: a loader that names the popup to show, a set of
 * button actions, and the question whether the player enjoys the game. They do not refer to one
 * another but meet in GeneralPopupModel, where a command or state set by one can bring a change in
 * another.
 */
#pragma once

#include "app/environment/environment_setup_data.h"
#include "domain/config/feedback_popup_config.h"
#include "foundation/analytics/analytics.h"
#include "foundation/widgets/general_popup_model.h"
#include "platform/engine/application.h"
#include "platform/engine/presenter.h"
#include "platform/services/review/review_prompt.h"

namespace qd {

class GeneralPopupLoaderPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// Empty while no popup shows, and for a moment between two.
    QD_OUTPUT(QString, kind)

private:
    void OnCreate() override;

    Inject<GeneralPopupModel> _model{this};
};

/// What the buttons of the general popups can do.
class GeneralPopupPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QString, popupName)

public:
    Q_INVOKABLE void dismiss();
    // For this and goToCards the controller closes the popup, just before it navigates.
    Q_INVOKABLE void goToStore();
    Q_INVOKABLE void goToCards();
    Q_INVOKABLE void enableNotifications();
    Q_INVOKABLE void applyHighestOverall();
    Q_INVOKABLE void sendFeedback();
    Q_INVOKABLE void dismissFeedback();

private:
    // Reports the popup to analytics under popupName, so the view has to set that input by then.
    void OnCreate() override;

    Inject<GeneralPopupModel> _model{this};
    Inject<IAnalytics> _analytics{this};
    Inject<Application> _application{this};
    Inject<EnvironmentSetupData> _environment{this};
};

class AreYouEnjoyingGamePopupPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void answerYes();
    Q_INVOKABLE void answerNo();

private:
    // The preparation is not waited for, so the popup can be answered while it still runs.
    void OnCreate() override { PrepareReview(); }
    Task<> PrepareReview();
    Task<> AskForReview();

    Inject<GeneralPopupModel> _model{this};
    Inject<FeedbackPopupConfig> _config{this};
    Inject<IReviewPrompt> _prompt{this};
    Inject<Application> _application{this};
    Inject<EnvironmentSetupData> _environment{this};
    // Holds the outcome of the preparation until the first yes takes it.
    bool _isReviewPrepared = false;
};

} // namespace qd
