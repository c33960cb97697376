/*
 * Mirrors the reporter's state for the view and passes the view's form actions back to it. When
 * the state becomes ShowingForm, the crash flag and thumbnail are filled in first, and then the
 * view is told to open the form.
 */
#include "app/reports/user_report_presenter.h"

namespace qd {

void UserReportPresenter::OnCreate() {
    Bind(_state, _reporter->State);
    Bind(_showingError, _reporter->IsShowingError);
    Bind(_progressText, _reporter->ProgressText);
    _reporter->State.Subscribe(*this, [this](UserReportingState state) {
        if (state == UserReportingState::ShowingForm) OpenForm();
    });
}

void UserReportPresenter::OpenForm() {
    // Not before now: the crash backdrop must stay out of the screenshots.
    _crashed = _reporter->IsCrashing();
    // A data URL carries the PNG bytes inside the string itself, so the view needs no image file.
    // It is set before the signal, so a handler of formOpened already finds it.
    _thumbnail = "data:image/png;base64," +
                 QByteArray::fromStdString(_reporter->CurrentUserReport().Thumbnail).toBase64().toStdString();
    Q_EMIT formOpened(ToView<QString>(_reporter->InitialDescription()));
}

void UserReportPresenter::submit(const QString& summary, const QString& description, const QString& category) {
    Handle([&] {
        _reporter->SubmitUserReport({summary.toStdString(), description.toStdString(), category.toStdString()});
    });
}

void UserReportPresenter::cancel() {
    Handle([&] { _reporter->CancelUserReport(); });
}

void UserReportPresenter::exit() {
    Handle([&] { _reporter->ExitApplication(); });
}

} // namespace qd
