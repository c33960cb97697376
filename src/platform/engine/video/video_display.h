#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

#include "platform/runtime/owner.h"

namespace qd {

class IVideoSource;

/// Fills itself with a video's picture, as one opaque texture that it keeps from frame to frame. It redraws only when
/// the picture changes, which it checks before each frame that its window draws.
class VideoDisplay : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VideoDisplay(QQuickItem* parent = nullptr);

    /// Shows the source until `owner` ends.
    void Show(Owner& owner, IVideoSource& source);

    void paint(QPainter* painter) override;

private:
    IVideoSource* _source = nullptr;
    QMetaObject::Connection _presenting;
    Owner _following;
};

} // namespace qd
