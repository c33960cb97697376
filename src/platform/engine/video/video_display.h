#pragma once

#include <QQuickItem>
#include <QtQml/qqml.h>

#include "platform/runtime/owner.h"

namespace qd {

class IVideoSource;

/// Fills itself with a video's picture, as one opaque texture. It redraws only when the picture changes.
class VideoDisplay : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VideoDisplay(QQuickItem* parent = nullptr);

    /// Shows the source until `owner` ends.
    void Show(Owner& owner, IVideoSource& source);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    IVideoSource* _source = nullptr;
    qint64 _shownFrame = 0;
    Owner _following;
};

} // namespace qd
