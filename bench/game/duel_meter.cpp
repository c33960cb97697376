/*
 * Measures a duel from the outside and plays its rounds. After each frame swap, Look compares the
 * clip and picture now current with the last ones it saw, so its counts and gaps are sampled at
 * swaps, not reported by the video player. It counts only between Follow and Stop. PlayRounds
 * knows nothing of the meter: it waits on the session's state and presses cells.
 */
#include "game/duel_meter.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <fmt/format.h>

#include "domain/grid/hexagon_grid_presenter.h"
#include "game/player.h"
#include "platform/engine/stage.h"
#include "support/item_finder.h"

namespace qd::bench {
namespace {
constexpr double ClipFramesPerSecond = 30;
} // namespace

DuelMeter::DuelMeter(Stage& stage) : _stage(stage), _frames(stage.Window()) {
    // Queued, so that Look runs on the meter's own thread: the swap may be signalled on the render
    // thread, and Look reads items and the player.
    connect(&stage.Window(), &QQuickWindow::frameSwapped, this, [this] { Look(); }, Qt::QueuedConnection);
}

void DuelMeter::Follow(CustomPlaylistMediaPlayer& video) {
    _video = &video;
    _frames.Restart();
    _memory.Restart();
}

void DuelMeter::Stop() {
    _frameTimes = _frames.FrameTimes();
    _video = nullptr;
}

void DuelMeter::Look() {
    if (!_video) return;
    // The item is looked up on demand and again whenever the QPointer has gone null, as it does
    // when the item is destroyed.
    if (!_display) {
        const auto found = items::FindAll(_stage.Canvas(), "video");
        if (found.empty()) return;
        _display = found.back();
    }
    if (!_display->isVisible()) return;

    const IMediaPlayer& player = *_video->CurrentPlayer().MediaPlayer;
    if (!player.IsReady()) {
        ++_blanks;
        return;
    }
    const int count = static_cast<int>(std::round(player.Duration().count() * ClipFramesPerSecond));
    // At 30 pictures a second a clip of 2 s has 60, numbered 0 to 59; a time of exactly 2 s would
    // give 60 and is held to 59.
    const int index = std::min(static_cast<int>(player.CurrentTime().count() * ClipFramesPerSecond), count - 1);
    const Picture now{&player, player.MediaPath(), index};
    // The same picture often stays up for several swaps; only its first one counts.
    if (now.Player == _shown.Player && now.Path == _shown.Path && now.Index == _shown.Index) return;

    const auto at = Clock::now();
    // A clip that follows another one, or itself: whichever of its pictures comes first, since a late swap may
    // show the first one too late to be seen.
    const bool isNewClip = now.Player != _shown.Player || now.Path != _shown.Path || now.Index < _shown.Index;
    // The first picture ever seen also differs from the empty _shown, but has no clip before it to
    // measure a gap from.
    if (_shown.Player && isNewClip) {
        ++_swaps;
        const double gap = Milliseconds(at - _shownAt);
        _longestGap = std::max(_longestGap, gap);
        // 1.5 periods of 33.3 ms, so 50 ms.
        if (gap > 1.5 * 1000 / ClipFramesPerSecond)
            _longSwaps.push_back(
                fmt::format("{:.0f} ms: {} {} -> {} {}", gap, _shown.Path, _shown.Index, now.Path, now.Index));
    }
    ++_pictures;
    _shown = now;
    _shownAt = at;
}

void PlayRounds(Player& player, DuelSessionModel& session, Random& random, const std::function<bool()>& isDone) {
    const auto isFinished = [&] { return session.MatchState.Value() == MatchState::Finished || (isDone && isDone()); };
    const auto mustChoose = [&] {
        return session.RoundState.Value() == RoundState::Preparation && !session.PlayerModel.SelectedZone.Value();
    };
    while (!isFinished()) {
        if (!player.Wait([&] { return isFinished() || mustChoose(); }, 120s))
            throw std::runtime_error("The duel stalled");
        // The wait also ends when the duel finishes; the loop's own test then stops it.
        if (!mustChoose()) continue;
        player.WaitFor("goalTouchArea");
        const QQuickItem& grid = player.WaitFor("goalGrid");
        const int cell = DuelRules::RandomOpenCell(session.LockedSegments.Value(), random);
        // The centre is a share of the grid's size, taken from the grid's middle: 0.75 across a
        // grid 400 wide gives 0.25, a press 100 to the right of the centre.
        const QPointF offset =
            grid.property("presenter").value<HexagonGridPresenter*>()->visiblePartOf(cell).center() - QPointF(0.5, 0.5);
        player.PressAt(player.CentreOf(grid) + QPointF(offset.x() * grid.width(), offset.y() * grid.height()));
        // Leaves the game time to take the press before the loop asks again whether a cell is
        // still to be chosen.
        player.Pause(0.3s);
    }
}

} // namespace qd::bench
