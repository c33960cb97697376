/*
 * Plays a clip by deriving its position from the clock instead of counting frames. Open downloads
 * and opens the clip; Play and Seek set _startedAt, from which Advance works out _position at each
 * step of the frame loop and whenever CatchUp asks. Frame turns that position into a picture only
 * on request. Extra calls of Advance do no harm, since each starts from the clock again.
 */
#include "platform/engine/video/clip_player.h"

#include <cmath>
#include <fmt/format.h>

#include "platform/engine/video/clip_reader.h"
#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/timers.h"
#include "platform/runtime/worker.h"
#include "platform/services/web/web_client.h"

namespace qd {

namespace {
// Keeps a time that lies exactly on a frame from rounding into the one before.
constexpr Seconds Tolerance = 10us;

// The frame loop's clock at this moment rather than at the frame's start, since a picture may be asked for between
// two frames of the loop.
Seconds Now() {
    return FrameLoop::Current().Clock().Elapsed();
}
} // namespace

ClipPlayer::ClipPlayer(IWebClient& web) : _web(web) {
    EveryFrame(*this, [this] { Advance(); });
}

QImage ClipPlayer::Frame() {
    return _clip ? _clip->Frame(_clip->IndexAt(_position)) : QImage();
}

QSize ClipPlayer::FrameSize() const {
    return _clip ? _clip->FrameSize() : QSize();
}

Seconds ClipPlayer::Duration() const {
    return _clip ? _clip->Duration() : Seconds::zero();
}

void ClipPlayer::Open(std::string path) {
    Close();
    _path = std::move(path);
    _state = State::Buffering;
    Load(_loading);
}

void ClipPlayer::Close() {
    _loading.Release();
    // A seek still waiting must not report FinishedSeeking for the next clip.
    _seeking.Release();
    _isSeeking = false;
    _cued.reset();
    _path.clear();
    _clip.reset();
    _position = {};
    _state = State::Empty;
}

Task<> ClipPlayer::Load(Owner& owner) {
    HttpResponse response = co_await _web.Send({_path});
    if (!response.Succeeded()) co_return Fail(response.Error);
    try {
        _clip = co_await RunOnWorker(
            owner, [file = std::move(response.Response)] { return std::make_shared<ClipReader>(file); });
    } catch (const std::runtime_error& error) {
        co_return Fail(error.what());
    }
    // Set only once _clip is there: Play, Seek and Advance use it unchecked when the state allows
    // them to run.
    _state = State::Stopped;
    _events.Execute(MediaEventType::FirstFrameReady);
}

void ClipPlayer::Play(bool loop) {
    if (!IsReady()) return;
    _loop = loop;
    _position = std::exchange(_cued, std::nullopt).value_or(Seconds::zero());
    // With the clock at 100 s and a cue at 3 s the start is 97 s, so one second later Advance
    // finds 4 s.
    _startedAt = Now() - _position;
    _state = State::Playing;
    _frameChanged.Execute();
    _events.Execute(MediaEventType::Started);
}

void ClipPlayer::Stop() {
    if (IsReady()) _state = State::Stopped;
}

void ClipPlayer::Seek(Seconds position, bool fast) {
    if (!IsReady()) return;
    if (fast) position = _clip->StartOf(_clip->IndexAt(position));
    // In a looping 5 s clip that is playing, a plain seek to 7 s lands on 2 s; otherwise it stops
    // at 5 s.
    position = _loop && IsPlaying() ? Seconds(std::fmod(position.count(), Duration().count()))
                                    : std::clamp(position, Seconds::zero(), Duration());
    if (IsPlaying()) _startedAt = Now() - position;
    else _cued = position;
    _position = position;
    _isSeeking = true;
    _frameChanged.Execute();
    AfterFrames(_seeking, 1, [this] {
        _isSeeking = false;
        _events.Execute(MediaEventType::FinishedSeeking);
    });
}

void ClipPlayer::Advance() {
    if (!IsPlaying()) return;
    if (_clip->IsDamaged()) return Fail("a frame is damaged");

    // Taken before _position moves, so that the change is announced only when another frame is
    // due.
    const int shown = _clip->IndexAt(_position);
    const Seconds played = Now() - _startedAt + Tolerance;
    _position = _loop ? Seconds(std::fmod(played.count(), Duration().count())) : std::min(played, Duration());
    if (_clip->IndexAt(_position) != shown) _frameChanged.Execute();
    if (_loop || played < Duration()) return;
    _state = State::Finished;
    _events.Execute(MediaEventType::FinishedPlaying);
}

void ClipPlayer::Fail(const std::string& reason) {
    // Keeps _clip, so Frame still gives a picture after damage, while Play and Seek do nothing
    // until another clip is open.
    _state = State::Empty;
    Console::Write(LogType::Warning, fmt::format("Cannot play {}: {}", _path, reason));
    _events.Execute(MediaEventType::Error);
}

} // namespace qd
