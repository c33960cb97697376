#pragma once

#include "paint.h"

namespace qd::clips {

inline constexpr float BoardsLine = -5;
inline constexpr float BoardsHeight = 0.8F;

// Everything that never moves: the sky, the roof and its floodlights, the boards and the pitch.
Layer PaintStadium();

// The floodlights' glare and haze, which lie over the stands.
void DrawGlare(QPainter& painter);

} // namespace qd::clips
