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
    source.FrameChanged().Subscribe(_following, [this] { polish(); });
    polish();
}

// Runs once before each frame that is really drawn, however often the picture changed since the last one.
void VideoDisplay::updatePolish() {
    if (!_source) return;
    _newFrame = _source->Frame();
    update();
}

QSGNode* VideoDisplay::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (!_newFrame.isNull()) {
        if (!node) node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(std::exchange(_newFrame, {})));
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
