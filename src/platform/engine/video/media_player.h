#pragma once

#include <string>

#include "platform/runtime/observable.h"

class QImage;
class QSize;

namespace qd {

enum class MediaEventType {
    FirstFrameReady,
    Started,
    FinishedPlaying,
    Error,
    PlaylistItemChanged,
    PlaylistFinished,
    FinishedSeeking
};

/// What a `VideoDisplay` shows.
class IVideoSource {
public:
    virtual ~IVideoSource() = default;

    /// The picture for the present moment; null when there is none. It is decoded when asked for, so a video
    /// that nobody draws costs nothing.
    virtual QImage Frame() = 0;
    virtual QSize FrameSize() const = 0;
    virtual Observable<Unit> FrameChanged() const = 0;
    /// Brings the picture up to this moment, just before the screen draws a frame: a picture then changes with the
    /// first frame drawn after it is due, not only at the frame loop's next step.
    virtual void CatchUp() = 0;
};

/// Plays one silent clip at a time, by the frame loop's clock.
class IMediaPlayer : public IVideoSource {
public:
    virtual Observable<MediaEventType> Events() const = 0;

    /// Drops what it holds and returns at once. `FirstFrameReady` or `Error` follows later; nothing plays by itself.
    virtual void Open(std::string path) = 0;
    /// Drops what it holds, and holds nothing.
    virtual void Close() = 0;
    /// From the start. Does nothing unless the player is ready.
    virtual void Play(bool loop) = 0;
    /// Keeps the picture, as does the end of a clip.
    virtual void Stop() = 0;
    /// Moves to that moment of the clip, and reports `FinishedSeeking` at the next frame. A fast seek lands on the
    /// start of the frame that holds the moment. A player that is not playing starts from there when it plays next.
    virtual void Seek(Seconds position, bool fast) = 0;

    virtual const std::string& MediaPath() const = 0;
    virtual bool IsBuffering() const = 0;
    /// From a `Seek` until its `FinishedSeeking`; opening another clip ends it unreported.
    virtual bool IsSeeking() const = 0;
    /// Holds a clip and its first frame.
    virtual bool IsReady() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsFinished() const = 0;
    virtual Seconds CurrentTime() const = 0;
    virtual Seconds Duration() const = 0;

    /// Kept for the clip's sound track; the match's clips have none.
    virtual float AudioVolume() const = 0;
    virtual void SetAudioVolume(float volume) = 0;
    virtual bool AudioMuted() const = 0;
    virtual void SetAudioMuted(bool muted) = 0;
};

} // namespace qd
