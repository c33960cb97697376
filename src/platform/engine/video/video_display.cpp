#include "platform/engine/video/video_display.h"

#include <QPainter>
#include <QQuickWindow>

#include "platform/engine/video/media_player.h"
#include "platform/runtime/console.h"

namespace qd {

VideoDisplay::VideoDisplay(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setOpaquePainting(true);
    // Before each frame that the window draws, so that the frame shows the picture due at that moment.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        disconnect(_presenting);
        if (!window) return;
        _presenting = connect(window, &QQuickWindow::afterAnimating, this, [this] {
            if (_source) Guarded([this] { _source->CatchUp(); });
        });
    });
}

void VideoDisplay::Show(Owner& owner, IVideoSource& source) {
    _following.Release();
    _source = &source;
    _following.OnRelease([this, ticket = owner.OnRelease([this] { _following.Release(); })]() mutable {
        ticket.Withdraw();
        _source = nullptr;
    });
    const auto redraw = [this] {
        setTextureSize(_source->FrameSize());
        update();
    };
    source.FrameChanged().Subscribe(_following, redraw);
    redraw();
}

// Runs only for a frame that is really drawn, and while the main thread waits, so it may ask the source.
void VideoDisplay::paint(QPainter* painter) {
    if (!_source) return;
    // Pixel for pixel; the scene graph does the scaling.
    painter->resetTransform();
    painter->drawImage(0, 0, _source->Frame());
}

} // namespace qd
