/*
 * Declares the presenter of the toast list and that of a single toast, which is handed in as a
 * wrapped ToastMessagePtr.
 */
#pragma once

#include "foundation/toasts/toast_message_service.h"
#include "platform/engine/presenter.h"

namespace qd {

class ToastListPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_ROWS(toasts)

private:
    void OnCreate() override;

    Inject<ToastMessageService> _service{this};
};

class ToastMessagePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QVariant, toast)
    QD_OUTPUT(QString, message)
    QD_OUTPUT(bool, hidden)

private:
    void OnCreate() override;
    // Sets hidden at once, but kills the toast only later.
    void Hide(ToastMessagePtr toast);
};

} // namespace qd
