#pragma once

#include <QObject>
#include <QPointer>

#include "domain/duel/duel_rules.h"
#include "match/session/duel_session_model.h"
#include "match_view/video/custom_playlist_media_player.h"
#include "support/meters.h"

class QQuickItem;

namespace qd {
class Stage;
}

namespace qd::bench {

class Player;

/// Watches a duel: its frames, the video pictures as they reach the screen, and the resident memory.
class DuelMeter : public QObject {
public:
    explicit DuelMeter(Stage& stage);

    void Follow(CustomPlaylistMediaPlayer& video);
    void Stop();

    std::vector<double> FrameTimes() const { return _frameTimes; }
    double PeakMiB() const { return _memory.PeakMiB(); }
    /// The longest wait for the first picture shown of a clip, after another clip or the same one.
    double LongestClipGapMs() const { return _longestGap; }
    int ClipSwaps() const { return _swaps; }
    /// The swaps that took longer than 1.5 frame periods, as "milliseconds: from clip and picture -> to".
    const std::vector<std::string>& LongSwaps() const { return _longSwaps; }
    /// Frames drawn while the video was in view but had no picture.
    int BlankFrames() const { return _blanks; }
    int VideoFrames() const { return _pictures; }

private:
    struct Picture {
        const IMediaPlayer* Player = nullptr;
        std::string Path;
        int Index = -1;
    };

    void Look();

    Stage& _stage;
    FrameMeter _frames;
    MemoryMeter _memory;
    CustomPlaylistMediaPlayer* _video = nullptr;
    QPointer<QQuickItem> _display;
    Picture _shown;
    Clock::time_point _shownAt;
    std::vector<double> _frameTimes;
    double _longestGap = 0;
    std::vector<std::string> _longSwaps;
    int _swaps = 0;
    int _blanks = 0;
    int _pictures = 0;
};

/// Picks a cell whenever the duel waits for one, until it ends or is done.
void PlayRounds(Player& player, DuelSessionModel& session, Random& random, const std::function<bool()>& isDone = {});

} // namespace qd::bench
