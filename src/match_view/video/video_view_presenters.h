#pragma once

#include "domain/grid/hexagon_grid_model.h"
#include "match_view/video/custom_playlist_media_player.h"
#include "platform/engine/presenter.h"
#include "platform/engine/video/video_display.h"

namespace qd {

/// Draws the match's playlist player, and says where the goal stands in its picture.
class CustomVideoDisplay : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(qd::VideoDisplay*, display)
    QD_INPUT(qreal, canvasHeight)
    QD_OUTPUT(QSizeF, pictureSize)
    QD_OUTPUT(QRectF, goalMouth)
    QD_OUTPUT(QPointF, ballSpot)
    /// A shot, a replay or an intro is on screen, not a waiting loop.
    QD_OUTPUT(bool, portrait)

private:
    void OnCreate() override;

    Inject<CustomPlaylistMediaPlayer> _player{this};
};

/// Asks for the still picture while the video does not play, but sits out a short stall.
class VideoFallbackPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// In seconds: how long the video must not play before the still shows.
    QD_INPUT(qreal, throttleDuration)
    QD_OUTPUT(bool, showVideo)

public:
    VideoFallbackPresenter() { _throttleDuration.Set(1); }

private:
    void OnEnable() override;

    Inject<CustomPlaylistMediaPlayer> _player{this};
    Seconds _lastPlaying{};
};

/// Follows the column of the cell that is being aimed at.
class HexagonVideoPeakPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, aiming)
    /// From 0 at the left edge to 1 at the right.
    QD_OUTPUT(qreal, anchor)

private:
    void OnCreate() override;

    Inject<HexagonGridModel> _grid{this};
};

} // namespace qd
