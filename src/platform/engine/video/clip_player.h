/*
 * A media player in which one state value decides what the calls may do. Pictures, size and length
 * come from the reader in _clip, and the time from _position, which follows _startedAt during
 * play.
 */
#pragma once

#include "platform/engine/video/media_player.h"
#include "platform/runtime/command.h"

namespace qd {

class ClipReader;
class IWebClient;

/// Downloads an MP4 and opens it on a worker thread.
class ClipPlayer final : public IMediaPlayer, public Owner {
public:
    explicit ClipPlayer(IWebClient& web);

    QImage Frame() override;
    QSize FrameSize() const override;
    Observable<Unit> FrameChanged() const override { return _frameChanged; }
    void CatchUp() override { Advance(); }
    Observable<MediaEventType> Events() const override { return _events; }

    void Open(std::string path) override;
    void Close() override;
    void Play(bool loop) override;
    void Stop() override;
    void Seek(Seconds position, bool fast) override;

    const std::string& MediaPath() const override { return _path; }
    bool IsBuffering() const override { return _state == State::Buffering; }
    bool IsSeeking() const override { return _isSeeking; }
    bool IsReady() const override { return _state != State::Empty && _state != State::Buffering; }
    bool IsPlaying() const override { return _state == State::Playing; }
    bool IsFinished() const override { return _state == State::Finished; }
    Seconds CurrentTime() const override { return _position; }
    Seconds Duration() const override;

    float AudioVolume() const override { return _audioVolume; }
    void SetAudioVolume(float volume) override { _audioVolume = volume; }
    bool AudioMuted() const override { return _audioMuted; }
    void SetAudioMuted(bool muted) override { _audioMuted = muted; }

private:
    // Open leads from Empty to Buffering, a loaded clip to Stopped, and Play to Playing, also from
    // Finished. A failure or Close leads back to Empty.
    enum class State { Empty, Buffering, Stopped, Playing, Finished };

    Task<> Load(Owner& owner);
    void Advance();
    void Fail(const std::string& reason);

    IWebClient& _web;
    Command<> _frameChanged;
    Command<MediaEventType> _events;
    std::string _path;
    // Shared because the reader's own background decoding may outlast the player's use of it.
    std::shared_ptr<ClipReader> _clip;
    State _state = State::Empty;
    bool _loop = false;
    // The clock time at which the clip would have been at zero; a seek while playing moves it.
    Seconds _startedAt{};
    Seconds _position{};
    /// Where a seek before playing left it.
    std::optional<Seconds> _cued;
    bool _isSeeking = false;
    float _audioVolume = 1;
    bool _audioMuted = false;
    // Apart from the player's own lifetime, so that Close can end a load or a waiting seek while
    // the per-frame step goes on.
    Owner _loading;
    Owner _seeking;
};

} // namespace qd
