/*
 * Builds a face from the measurements and colours of a look, as SVG paths painted from back to
 * front. The ears come first so that the skull covers their inner edges, and the beard precedes
 * the nose and mouth because its outline runs across the upper lip. The skull and the beard share
 * one jaw outline, which keeps a beard fitted to a jaw of any width. Path fragments are joined as
 * text, so each must begin where the one before it ended.
 */
#include <fmt/format.h>

#include "figure.h"

namespace qd::portraits {
namespace {

// Also colours the pupils and darkens the brows and the stubble.
const QColor Lashes = 0x1c1014;

/// The jaw from under the right ear to under the left one, pushed outwards by `growth` for a beard.
std::string Jawline(const Look& look, float growth = 0) {
    // The fragment has no move of its own: the path must already be at (35, 84), and it ends at
    // (-35, 84). Minus signs are part of the text, so the values must stay positive. The chin's
    // lowest point falls exactly on ChinY: with 134, the last curve runs from y = 132 past a
    // control point at 136 and back, and its middle is (132 + 2 * 136 + 132) / 4 = 134. A growth
    // of 8 lowers that point by 9, to 143.
    return fmt::format("C35 98 {0} 107 {1} 114Q{2} {3} {4} {5}Q0 {6} -{4} {5}Q-{2} {3} -{1} 114C-{0} 107 -35 98 -35 84",
                       look.JawWidth + 3 + growth / 2, look.JawWidth + growth / 2, look.JawWidth - 6 + growth / 2,
                       look.ChinY - 10 + growth, look.ChinWidth + growth / 3, look.ChinY - 2 + growth,
                       look.ChinY + 2 + growth * 1.25f);
}

void DrawEars(Svg& svg, const Look& look) {
    svg.BothSides([&] {
        svg.Fill("M33 79C39 71 44 76 42 86C41 94 38 100 33 99Z", Mix(look.Skin, look.SkinShadow(), 0.5f));
        svg.Stroke("M37 81Q40 79 39.5 84Q39 89 37 92", Translucent(look.SkinLine(), 0.45f), 1.4f);
    });
}

void DrawSkull(Svg& svg, const Look& look) {
    // The dome ends at (35, 84), where the jaw takes over. The shading below spells out the right
    // half of the same jaw again, so the two must change together.
    svg.Shade("M-35 84V66C-35 40 -20 28 0 28S35 40 35 66V84" + Jawline(look) + "Z", Mix(look.Skin, 0xfff0dc, 0.14f),
              Mix(look.Skin, look.SkinShadow(), 0.3f));
    // The side away from the light, with the hollow under the cheekbone.
    svg.Fill(fmt::format("M14 30C27 35 35 47 35 66V84C35 98 {0} 107 {1} 114Q{2} {3} {4} {5}"
                         "Q22 116 21 105Q30 97 28 84Q25 76 28 66Q27 42 14 30Z",
                         look.JawWidth + 3, look.JawWidth, look.JawWidth - 6, look.ChinY - 10, look.ChinWidth,
                         look.ChinY - 2),
             Translucent(look.SkinShadow(), 0.6f));
    svg.Fill("M-33 94Q-28 103 -21 105Q-24 109 -24 114Q-31 105 -33 94Z", Translucent(look.SkinShadow(), 0.35f));
    svg.Ellipse(-9, 58, 15, 7, Translucent(Qt::white, 0.08f));
    svg.BothSides([&] { svg.Ellipse(20, 96, 8, 4.5f, Translucent(0xff6a55, 0.09f)); });
    svg.Stroke(fmt::format("M-5 {0}Q0 {1} 5 {0}", look.ChinY - 10, look.ChinY - 12),
               Translucent(look.SkinShadow(), 0.7f), 1.8f);
}

void DrawEyes(Svg& svg, const Look& look) {
    // This open curve serves as both the top of the eyeball and the lash line, which keeps them
    // aligned at any opening. The lid rises less than EyeOpening says: 5.5 puts its middle at (1 -
    // 6 * 5.5) / 8 = -4.
    const auto upperLid = fmt::format("M-7 1C-4 -{0} 4 -{0} 7.5 0", look.EyeOpening);
    svg.BothSides([&] {
        svg.Transformed(fmt::format("translate({} 82)", look.EyeSpacing), [&] {
            svg.Fill("M-10 1Q-10 -8 0 -8Q9 -9 11 -1Q0 -4 -10 1Z", Translucent(look.SkinShadow(), 0.6f));
            svg.Fill(upperLid + "C4 4.4 -3 4.4 -7 1Z", 0xf7f2ee);
            svg.Circle(0, -0.2f, 3.4f, look.EyeColor);
            svg.Circle(0, -0.2f, 1.7f, Lashes);
            svg.Stroke(upperLid, Lashes, 1.7f);
            svg.Stroke("M-4 6Q1 7.2 6 4.6", Translucent(look.SkinShadow(), 0.6f), 1);
            // Negative x is the side of the nose. A larger BrowSlant lowers only that inner end,
            // since y grows downwards: 0 keeps it level at -9, while 4.5 brings it down to -4.5
            // for a sterner look.
            svg.Fill(fmt::format("M-9.5 {0}L-9 {1}L5 {2}Q10 -11 12 -6.5L5 -9Z", look.BrowSlant - 9,
                                 look.BrowSlant - 9 - look.BrowWeight, -9 - look.BrowWeight),
                     Mix(look.BeardColor, Lashes, 0.45f));
        });
    });
    // These glints stay out of the mirrored drawing because the light falls on both eyes from the
    // same side. With a spacing of 15 they sit at x = -16.2 and 13.8, each left of its pupil's
    // centre.
    for (const float x : {-look.EyeSpacing, look.EyeSpacing}) svg.Circle(x - 1.2f, 80.8f, 0.9f, Qt::white);
}

void DrawNose(Svg& svg, const Look& look) {
    svg.Fill(fmt::format("M3 79Q4 91 {0} 99Q{1} 103 0 105.5Q-{0} 104 -{0} 101Q0 103 3 99Q1.5 90 3 79Z", look.NoseWidth,
                         look.NoseWidth + 1),
             Translucent(look.SkinShadow(), 0.85f));
    svg.Stroke("M-1.5 86L-2 97", Translucent(Qt::white, 0.17f), 2.4f);
    svg.BothSides(
        [&] { svg.Stroke(fmt::format("M2.5 102.6Q4.5 100.8 {} 101.6", look.NoseWidth - 1), look.SkinLine(), 1.3f); });
}

void DrawBeard(Svg& svg, const Look& look) {
    // The outer edge follows the jaw down and around; the inner edge returns from (-32, 84) over
    // the upper lip to (32, 84), so the area of the mouth is filled too.
    const auto aroundJaw = [&](float growth) {
        return "M35 84" + Jawline(look, growth) + "H-32Q-30 102 -18 108Q-10 103.5 0 106Q10 103.5 18 108Q30 102 32 84Z";
    };
    const auto& color = look.BeardColor;
    const auto moustache = "M0 106.5Q12 103.5 16 114Q8 110 0 110.8Q-8 110 -16 114Q-12 103.5 0 106.5Z";
    // Only the short and the full beard break out of the switch, because they alone cover the
    // mouth and need the patch of skin below it.
    switch (look.FacialHair) {
    case Beard::None: return;
    case Beard::Stubble: return svg.Fill(aroundJaw(0), Translucent(Mix(color, Lashes, 0.4f), 0.26f));
    case Beard::Moustache: return svg.Fill(moustache, color);
    case Beard::Goatee:
        svg.Fill(moustache, color);
        return svg.Fill(
            fmt::format("M-16 113Q-16 {0} 0 {0}Q16 {0} 16 113H14Q13 125 4 126L3 123H-3L-4 126Q-13 125 -14 113Z",
                        look.ChinY + 2),
            color);
    case Beard::Short: svg.Fill(aroundJaw(1), Translucent(color, 0.85f)); break;
    case Beard::Full:
        svg.Shade(aroundJaw(8), color, color.darker(150));
        svg.BothSides([&] { svg.Stroke("M26 112L23 120M18 123L15 131M7 130L6 137", color.lighter(135), 1.2f); });
        break;
    }
    // Clears the skin around the lips again, in the same tone as the shaded end of the skull.
    svg.Fill("M-14 114Q0 108 14 114Q12 123 3 123L0 121.5L-3 123Q-12 123 -14 114Z",
             Mix(look.Skin, look.SkinShadow(), 0.3f));
}

void DrawMouth(Svg& svg, const Look& look) {
    const auto lips = Mix(look.Skin, 0xa83238, 0.36f);
    const float width = look.MouthWidth;
    if (look.Expression == Mouth::Grin) {
        const auto opening = fmt::format("M-{0} 111.5Q0 114 {0} 111.5Q8 120 0 120Q-8 120 -{0} 111.5Z", width);
        svg.Stroke(opening, lips, 2.8f);
        // Covers the inner half of the lip stroke, so 1.4 of its 2.8 units remain around the
        // opening.
        svg.Fill(opening, 0x47141a);
        svg.Fill(fmt::format("M-{0} 112.1Q0 114.2 {0} 112.1Q8 117.6 0 117.6Q-8 117.6 -{0} 112.1Z", width - 1.5f),
                 0xfbf8f2);
        return;
    }
    // A smirk lifts one corner by 2.5 units; the other stays at 113.5 in the path below.
    const float corner = look.Expression == Mouth::Smirk ? 111.f : 113.5f;
    // Left open so that both lips can close it in their own way and share the exact line between
    // them.
    const auto line = fmt::format("M-{0} 113.5Q0 116 {0} {1}", width, corner);
    svg.Fill(fmt::format("{}Q7 120 0 120Q-7 120 -{} 113.5Z", line, width), lips);
    svg.Fill(line + "L3 111.2L0 112L-3 111.2Z", lips.darker(118));
    svg.Stroke(line, look.SkinLine(), 1.4f);
    svg.Stroke("M-3.5 117.2H1.5", Translucent(Qt::white, 0.22f), 1.2f);
}

} // namespace

void DrawFace(Svg& svg, const Look& look) {
    DrawEars(svg, look);
    DrawSkull(svg, look);
    DrawBeard(svg, look);
    DrawEyes(svg, look);
    DrawNose(svg, look);
    DrawMouth(svg, look);
}

} // namespace qd::portraits
