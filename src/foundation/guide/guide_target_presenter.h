/*
 * Lets a QML view offer one of its elements to the guide, as a target that is registered while the
 * presenter is alive.
 */
#pragma once

#include "foundation/guide/guide_target_manager.h"
#include "platform/engine/presenter.h"

namespace qd {

class GuideTargetPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QString, targetId)
    QD_INPUT(QString, kind)
    QD_INPUT(QVariant, subject)
    QD_INPUT(QQuickItem*, item)
    QD_INPUT(bool, isButton)

public:
    const GuideTargetPtr& Target() const { return _target; }

Q_SIGNALS:
    void clickRequested();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Inject<GuideTargetManager> _manager{this};
    // One pointer for life, because the manager unregisters by pointer, not by id.
    const GuideTargetPtr _target = std::make_shared<GuideTarget>();
};

} // namespace qd
