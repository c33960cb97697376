/*
 * Exposes the focus and narrator models to QML. Values go out through the bound outputs, and the
 * view calls the invokable methods back on a tap or at an animation's end; the narrator also
 * signals the view when to animate its text and its dismissal.
 */
#pragma once

#include <QQuickItem>

#include "platform/engine/presenter.h"
#include "tutorial/guide/scene/guide_controller.h"

namespace qd {

class FocusPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The item in whose units `area` is given.
    QD_INPUT(QQuickItem*, view)
    QD_OUTPUT(bool, active)
    QD_OUTPUT(bool, blockInteraction)
    QD_OUTPUT(bool, showFocusHole)
    QD_OUTPUT(bool, showHand)
    QD_OUTPUT(qreal, focusScale)
    /// Where the target is, or was last.
    QD_OUTPUT(QRectF, area)

public:
    Q_INVOKABLE void dismissAnimationFinished();

private:
    void OnCreate() override;
    void FollowTarget();

    Inject<FocusModel> _model{this};
};

class NarratorPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    QD_OUTPUT(bool, showBubble)
    QD_OUTPUT(QString, text)
    QD_OUTPUT(bool, canContinue)

public:
    Q_INVOKABLE void tapToContinue();
    Q_INVOKABLE void textAnimationFinished();
    Q_INVOKABLE void dismissAnimationFinished();

Q_SIGNALS:
    void animateText();
    void animateDismiss();

private:
    void OnCreate() override;
    Task<> Narrate();

    Inject<NarratorModel> _model{this};
    Command<> _clicked;
    // Taps left after throttling _clicked; Narrate waits for one of these per text.
    Command<> _tapped;
};

} // namespace qd
