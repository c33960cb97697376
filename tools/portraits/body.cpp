/*
 * Paints a bust's shirt, neck and gloves in canvas units, where x = 0 is the middle and y = 200
 * the lower edge. The neck goes over the shirt, so the collar hides the join, and the face painted
 * later covers the neck's top at y = 110. The gloves have an entry of their own because they must
 * lie in front of the finished head.
 */
#include "figure.h"

namespace qd::portraits {
namespace {

// Nothing clips a pattern to the shirt, so its coordinates have to stay inside the outline by
// themselves. The translucent colours let the shirt's shading through.
void DrawPattern(Svg& svg, KitPattern pattern, const Kit& kit) {
    const auto trim = Translucent(kit.Trim, 0.85f);
    const auto dark = Translucent(kit.Dark, 0.8f);
    switch (pattern) {
    case KitPattern::Plain: svg.BothSides([&] { svg.Fill("M31 144L67 157Q77 161 81 169L30 151Z", trim); }); break;
    case KitPattern::Stripes:
        // The middle stripe starts at x = 0, so with its mirror image it spans -7 to 7 without a
        // doubly painted overlap.
        svg.BothSides([&] { svg.Fill("M0 150H7V200H0ZM21 141L35 145.5V200H21ZM48 150L60 154.5V200H48Z", dark); });
        break;
    case KitPattern::Hoop:
        svg.Fill("M-61 180Q0 186 61 180V192Q0 198 -61 192Z", trim);
        svg.Stroke("M-60 176Q0 182 60 176", dark, 2.5f);
        break;
    case KitPattern::Sash: svg.Fill("M-56 153L-36 146L34 200H2Z", trim); break;
    case KitPattern::Chevron:
        svg.Fill("M-60 160L0 184L60 160V171L0 195L-60 171Z", dark);
        svg.Stroke("M-59 172L0 196L59 172", trim, 2.5f);
        break;
    }
}

void DrawShirt(Svg& svg, const Look& look, const Kit& kit) {
    svg.Shade("M-22 140L-66 156Q-84 163 -88 186L-90 200H90L88 186Q84 163 66 156L22 140Z", kit.Main.lighter(116),
              Mix(kit.Main, kit.Dark, 0.4f));
    DrawPattern(svg, look.Pattern, kit);
    svg.BothSides([&] {
        svg.Fill("M60 154L66 156Q84 163 88 186L90 200H63Q66 176 60 154Z", Translucent(kit.Dark, 0.45f));
        svg.Stroke("M64 184L63 199", Translucent(kit.Dark, 0.8f), 1.8f);
    });
    svg.Stroke("M-30 144L-66 157Q-82 163 -86.5 184", Translucent(Qt::white, 0.45f), 1.6f);
    svg.Fill("M40 164L47 168V176L40 180L33 176V168Z", 0xffdc00);
    svg.Circle(40, 172, 3.2f, kit.Dark);
}

void DrawNeck(Svg& svg, const Look& look, const Kit& kit) {
    // Both necklines run from (-25, 141) to (25, 141), the point from which the neck's outline
    // below carries on.
    const std::string neckline =
        look.RoundCollar ? "M-25 141C-22 166 22 166 25 141" : "M-25 141Q-16 158 0 169Q16 158 25 141";
    svg.Shade(neckline + "Q21 136 21 110H-21Q-21 136 -25 141Z", look.Skin, look.SkinShadow());
    svg.Fill("M-21 110H21Q21 132 23 138Q12 150 0 147Q-14 143 -21 128Z", Translucent(look.SkinLine(), 0.38f));
    svg.Stroke(neckline, kit.Dark, 8);
    // The narrower trim leaves 1.75 units of the dark collar showing on either side.
    svg.Stroke(neckline, kit.Trim, 4.5f);
}

void DrawGlove(Svg& svg, const Kit& kit) {
    const QColor latex = 0xf4f7ff;
    const QColor seam = 0x3a466e;
    // Each finger is finished before the next one, so its seam stays visible against the finger
    // before it.
    for (const auto* finger : {"M-12 4L-25 -9", "M-11 -6L-13 -30", "M-3 -8L-3 -35", "M5 -8L7 -33", "M12 -5L16 -25"}) {
        svg.Stroke(finger, seam, 10.5f);
        svg.Stroke(finger, latex, 8.5f);
    }
    svg.Shade("M-16 -10H17Q19 8 13 19H-12Q-19 8 -16 -10Z", latex, 0xb9c6e6);
    svg.Fill("M-15 -6L0 1L16 -6V2L0 9L-15 2Z", 0xadfc4e);
    svg.Stroke("M-15 3L0 10L16 3", seam, 1.6f);
    svg.Fill("M-14 17H15V29H-14Z", kit.Dark);
    svg.Stroke("M-10 23H11", kit.Trim, 2.5f);
}

} // namespace

void DrawBody(Svg& svg, const Look& look, const Kit& kit) {
    DrawShirt(svg, look, kit);
    DrawNeck(svg, look, kit);
}

void DrawGloves(Svg& svg, const Kit& kit) {
    // The glove is drawn around its own origin. Placed here, its cuff ends just past y = 200 and
    // the canvas cuts it off.
    svg.BothSides([&] { svg.Transformed("translate(66 175) rotate(10)", [&] { DrawGlove(svg, kit); }); });
}

} // namespace qd::portraits
