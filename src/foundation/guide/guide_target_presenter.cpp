/*
 * Mirrors the QML inputs into one shared target, keeps it registered between creation and
 * destruction, and passes requested clicks back to QML as `clickRequested`.
 */
#include "foundation/guide/guide_target_presenter.h"

namespace qd {

void GuideTargetPresenter::OnCreate() {
    _targetId.Subscribe(*this, [this](const QString& id) { _target->Id = id.toStdString(); });
    _kind.Subscribe(*this, [this](const QString& kind) { _target->Kind = kind.toStdString(); });
    _subject.Subscribe(*this, [this](const QVariant& subject) { _target->Subject = subject; });
    _item.Subscribe(*this, [this](QQuickItem* item) { _target->Item = item; });
    _isButton.Subscribe(*this, [this](bool isButton) { _target->IsButton = isButton; });
    _target->ClickRequested.Subscribe(*this, &GuideTargetPresenter::clickRequested);
    _manager->Register(_target);
}

void GuideTargetPresenter::OnDestroy() {
    _manager->Unregister(_target);
    // Others may still hold the target, so it must stop naming the view's item.
    _target->Item = nullptr;
}

} // namespace qd
