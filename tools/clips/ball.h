#pragma once

#include <vector>

#include "shot.h"

class QPainter;

namespace qd::clips {

struct Ball {
    Vec position = PenaltySpot;
    // Degrees it has turned since the kick.
    float spin = 0;
};

// The flight to the shot's target, then whatever the net, the gloves or the frame make of it.
class BallPath {
public:
    explicit BallPath(const Shot& shot);

    [[nodiscard]] Ball At(float time) const;

private:
    Vec _target;
    std::vector<Ball> _afterwards;
};

void DrawBallShadow(QPainter& painter, const Ball& ball);
void DrawBall(QPainter& painter, const Ball& ball);
// The streak that the ball has left over the last `length` seconds.
void DrawBallTrail(QPainter& painter, const BallPath& path, float time, float length);

} // namespace qd::clips
