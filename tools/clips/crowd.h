#pragma once

#include <vector>

#include "camera.h"
#include "paint.h"

namespace qd::clips {

// From under the roof down to the advertising boards.
inline constexpr QRectF StandsArea(0, 175, GoalMouth::PictureWidth, 177);

// The stands behind the goal. The fans are painted once, seated and in a short cycle of cheering.
class Crowd {
public:
    Crowd();

    // Flags and camera flashes repeat with the waiting loops.
    void Draw(QPainter& painter, float time, bool cheering) const;

private:
    Layer _seated;
    std::vector<Layer> _cheering;
};

} // namespace qd::clips
