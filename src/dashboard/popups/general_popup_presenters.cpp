/*
 * Connects the popup views with the general popup's model. The loader turns the model's kind and
 * active state into the name of the popup to show, and the button handlers answer mostly with
 * commands on that model. The enjoyment popup prepares a review prompt when it is created and uses
 * it if the player answers yes.
 */
#include "dashboard/popups/general_popup_presenters.h"

namespace qd {
namespace {

/// Closing ends the popup's presenter, so nothing of it is used here.
void CloseAndExecute(GeneralPopupModel& model, Command<>& command) {
    model.Active.Set(false);
    command.Execute();
}

} // namespace

void GeneralPopupLoaderPresenter::OnCreate() {
    CombineLatest(_model->PopupType, _model->Active).Subscribe(*this, [this](GeneralPopupType kind, bool active) {
        // Passing through empty makes a request for the kind already on show count as a change
        // too.
        _kind = QString();
        if (active) _kind = kind;
    });
}

void GeneralPopupPresenter::OnCreate() {
    _analytics->SendPageOpenEvent(popupName().toStdString());
}

void GeneralPopupPresenter::dismiss() {
    Handle([&] { _model->Active.Set(false); });
}

void GeneralPopupPresenter::goToStore() {
    Handle([&] { _model->GoToStoreRequested.Execute(); });
}

void GeneralPopupPresenter::goToCards() {
    Handle([&] { _model->GoToCardsRequested.Execute(); });
}

void GeneralPopupPresenter::enableNotifications() {
    Handle([&] { _model->EnableNotificationsRequested.Execute(); });
}

void GeneralPopupPresenter::applyHighestOverall() {
    Handle([&] { CloseAndExecute(*_model, _model->HighestOverallRequested); });
}

void GeneralPopupPresenter::sendFeedback() {
    Handle([&] {
        // The popup closes last, because the application and environment used before it belong to
        // this presenter.
        _model->FeedbackNegativeSendEmail.Execute();
        _application->OpenUrl(_environment->WebsiteUrl + "/feedback");
        _model->Active.Set(false);
    });
}

void GeneralPopupPresenter::dismissFeedback() {
    Handle([&] { CloseAndExecute(*_model, _model->FeedbackPopupDismissed); });
}

Task<> AreYouEnjoyingGamePopupPresenter::PrepareReview() {
    _isReviewPrepared = co_await _prompt->Prepare();
}

Task<> AreYouEnjoyingGamePopupPresenter::AskForReview() {
    // The exchange uses the prepared review up, so a second yes goes to the store page. So does a
    // yes that comes before preparation has finished, or when the config does not allow the native
    // dialog.
    if (std::exchange(_isReviewPrepared, false) && _config->AllowNativeDialog) co_await _prompt->Launch();
    else _application->OpenUrl(_environment->StorePageUrl);
    CloseAndExecute(*_model, _model->FeedbackPositiveAppReviewRedirect);
}

void AreYouEnjoyingGamePopupPresenter::answerYes() {
    Handle([&] { AskForReview(); });
}

void AreYouEnjoyingGamePopupPresenter::answerNo() {
    // The popup stays active and only its kind changes, so the feedback form takes this one's
    // place.
    Handle([&] { _model->RequestPopup.Execute(GeneralPopupType::SendUsFeedback); });
}

} // namespace qd
