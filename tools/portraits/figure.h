#pragma once

#include "look.h"
#include "svg.h"

namespace qd::portraits {

struct Kit {
    QColor Main;
    QColor Dark;
    QColor Trim;
};

// The layers of a bust, from back to front. The skull spans x = -35 to 35 and starts at y = 28; the eyes are at y = 82.
void DrawHairBehind(Svg& svg, const Look& look);
void DrawBody(Svg& svg, const Look& look, const Kit& kit);
void DrawFace(Svg& svg, const Look& look);
void DrawHair(Svg& svg, const Look& look);
void DrawGloves(Svg& svg, const Kit& kit);

} // namespace qd::portraits
