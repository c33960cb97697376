#include "platform/engine/video/video_display.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/engine/video/media_player.h"

namespace qd {

VideoDisplay::VideoDisplay(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void VideoDisplay::Show(Owner& owner, IVideoSource& source) {
    _following.Release();
    _source = &source;
    _following.OnRelease([this, ticket = owner.OnRelease([this] { _following.Release(); })]() mutable {
        ticket.Withdraw();
        _source = nullptr;
    });
    source.FrameChanged().Subscribe(_following, [this] { update(); });
    update();
}

// Runs only for a frame that is really drawn, and while the main thread waits, so it may ask the source.
QSGNode* VideoDisplay::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    const QImage frame = _source ? _source->Frame() : QImage();
    if (!frame.isNull() && (!node || frame.cacheKey() != _shownFrame)) {
        _shownFrame = frame.cacheKey();
        if (!node) node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(frame));
        node->setFiltering(QSGTexture::Linear);
    }
    if (node) node->setRect(boundingRect());
    return node;
}

void VideoDisplay::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    update();
}

} // namespace qd
