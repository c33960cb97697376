/*
 * Gives QML the outputs and actions of the bug report form, while the report itself stays with the
 * injected UserReporter.
 */
#pragma once

#include "app/reports/user_reporter.h"
#include "platform/engine/presenter.h"

namespace qd {

class UserReportPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, state)
    QD_OUTPUT(bool, crashed)
    QD_OUTPUT(bool, showingError)
    QD_OUTPUT(QString, progressText)
    QD_OUTPUT(QString, thumbnail)

public:
    Q_INVOKABLE void submit(const QString& summary, const QString& description, const QString& category);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void exit();

Q_SIGNALS:
    // Sent once for each opening of the form, with the text that its description starts from.
    void formOpened(QString initialDescription);

private:
    void OnCreate() override;
    void OpenForm();

    Inject<UserReporter> _reporter{this};
};

} // namespace qd
