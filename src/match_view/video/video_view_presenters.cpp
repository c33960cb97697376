#include "match_view/video/video_view_presenters.h"

#include "match_view/video/goal_mouth.h"

namespace qd {
namespace {
constexpr float LastColumn = 6;
} // namespace

void CustomVideoDisplay::OnCreate() {
    _pictureSize = QSizeF(GoalMouth::PictureWidth, GoalMouth::PictureHeight);
    _canvasHeight.Subscribe(*this, [this](qreal canvas) {
        const auto height = static_cast<float>(canvas);
        _goalMouth = QRectF(GoalMouth::Left, GoalMouth::Top(height), GoalMouth::Width, GoalMouth::Height);
        _ballSpot = QPointF(GoalMouth::PictureWidth / 2, GoalMouth::BallY(height));
    });
    _display.WhereTrue().Subscribe(*this, [this](VideoDisplay* display) { display->Show(*this, *_player); });
    Bind(_portrait, _player->Format.Select([](VideoFormat format) { return format == VideoFormat::Portrait; }));
}

void VideoFallbackPresenter::OnEnable() {
    _showVideo = _player->IsPlaying();
    _lastPlaying = Time::Elapsed();
    EveryLateFrame(WhileEnabled, [this] {
        if (_player->IsPlaying()) {
            _lastPlaying = Time::Elapsed();
            _showVideo = true;
        } else if (Time::Elapsed() - _lastPlaying >= Seconds(_throttleDuration.Value())) {
            _showVideo = false;
        }
    });
}

void HexagonVideoPeakPresenter::OnCreate() {
    CombineLatest(_grid->ShowOpponent, _grid->StrikerPosition, _grid->KeeperPosition)
        .Subscribe(*this, [this](bool showOpponent, const auto& striker, const auto& keeper) {
            const bool keeping = _grid->PlayerRole.Value() == PlayerRole::Keeper;
            if (keeping && showOpponent && !striker) return;
            const auto& position = keeping && !showOpponent ? keeper : striker;
            _aiming = position.has_value();
            _anchor = position ? std::clamp(position->X / LastColumn, 0.F, 1.F) : 0.5F;
        });
}

} // namespace qd
