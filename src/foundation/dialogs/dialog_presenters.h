/*
 * Gives QML the list of dialogs and a presenter for each one. DialogListPresenter exposes the
 * service's collection as rows, and a row's dialog is handed to DialogWindowPresenter as its
 * input.
 */
#pragma once

#include "foundation/dialogs/dialog_window_service.h"
#include "platform/engine/presenter.h"

namespace qd {

class DialogListPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_ROWS(dialogs)

private:
    void OnCreate() override { Bind(_dialogs, _service->Dialogs()); }

    Inject<DialogWindowService> _service{this};
};

class DialogWindowPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QVariant, dialog)
    QD_OUTPUT(bool, active)
    QD_OUTPUT(QString, title)
    QD_OUTPUT(QString, description)
    QD_OUTPUT(QString, leftLabel)
    QD_OUTPUT(QString, rightLabel)
    QD_OUTPUT(bool, rightButtonVisible)

public:
    Q_INVOKABLE void pressLeft();
    Q_INVOKABLE void pressRight();

private:
    void OnCreate() override;
    // The input must hold a DialogWindowPtr before OnCreate or a press gets here, because QVariant
    // yields a null pointer for content of another type.
    DialogWindowModel& Model() const { return _dialog.Value().value<DialogWindowPtr>()->Model; }
};

} // namespace qd
