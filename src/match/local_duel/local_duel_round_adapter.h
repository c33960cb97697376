#pragma once

#include "match/session/duel_session_model.h"
#include "match/session/match_kind.h"

namespace qd {

class ITimeProvider;
class Random;

/// Times a round part on the device, and keeps each side's score equal to its goals.
class LocalDuelRoundAdapter : public IRoundAdapter, public Owner {
public:
    LocalDuelRoundAdapter(DuelSessionModel& session, ITimeProvider& time, Random& random)
        : _session(session), _time(time), _random(random) {}

    void Initialize();
    /// Runs the state's timer down.
    void Tick();
    Task<> RoundRoutine() override;

protected:
    /// Gives both sides their cards' power and moves the waiting clips on.
    void BeginPart();
    void TakeNextWaitingVideo();
    void SetRoundState(RoundState state, float seconds);
    Task<> WaitForStateTimer();

    DuelSessionModel& _session;

private:
    ITimeProvider& _time;
    Random& _random;
};

} // namespace qd
