#pragma once

#include "camera.h"

class QPainter;

namespace qd::clips {

inline constexpr float NetDepth = 1.7F;
// The part of the picture that the goal and its net cover.
inline constexpr QRectF GoalArea(0, 275, GoalMouth::PictureWidth, 150);

// How a ball has disturbed the net.
struct NetImpact {
    Vec point;
    // Seconds since the ball reached it; the net hangs still before that and after NetSettleTime.
    float age = 0;
};
inline constexpr float NetSettleTime = 1.4F;

void DrawNet(QPainter& painter, const NetImpact& impact);
void DrawGoalFrame(QPainter& painter);

} // namespace qd::clips
