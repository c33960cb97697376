/*
 * Paints hair in two passes around the body and face: one for what hangs or rises behind the head,
 * one for what lies on it. The caller must give both passes the same head transform, or the halves
 * of a style come apart. Every style but the bald one starts its front pass with a layer of
 * close-shaved hair, then adds an outline, rows of curls or locs over it. Positions are fixed to
 * the skull's coordinates and don't follow the jaw or the chin.
 */
#include <QSizeF>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

#include "figure.h"

namespace qd::portraits {
namespace {

// Runs over the skull half a unit outside its sides, then back along the hairline, leaving narrow
// sideburns down to y = 84.
constexpr auto Scalp = "M-35.5 84V66C-36 38 -20 26.5 0 26.5S36 38 35.5 66V84H32.5L31 68L27 61L26 50Q0 45 -26 50L-27 61"
                       "L-31 68L-32.5 84Z";

/// A haircut that is one outline with a few lit strands.
void DrawCut(Svg& svg, const Look& look, std::string_view outline, std::string_view strands) {
    // The same outline 2.5 units lower, painted first, leaves a thin shadow on the forehead below
    // the hair.
    svg.Transformed("translate(0 2.5)", [&] { svg.Fill(outline, Translucent(look.SkinLine(), 0.25f)); });
    svg.Shade(outline, Mix(look.HairColor, look.HairLight(), 0.4f), Mix(look.HairColor, look.HairShadow(), 0.6f));
    svg.Stroke(strands, Translucent(look.HairLight(), 0.7f), 1.5f);
}

/// Curls along the upper part of an ellipse around (0, y); `sweep` is the half angle in degrees.
void DrawCurlRow(Svg& svg, const Look& look, float y, QSizeF radii, float sweep, int count) {
    for (int index = 0; index < count; ++index) {
        const float along = float(index) / float(count - 1);
        const float angle = (along * 2 - 1) * sweep * std::numbers::pi_v<float> / 180;
        const float curlX = float(radii.width()) * std::sin(angle);
        // Every second curl sits 2 units lower, which breaks up the regular arc.
        const float curlY = y - float(radii.height()) * std::cos(angle) + float(index % 2) * 2;
        // Curls darken from left to right, and their highlights fade from 0.8 to 0.35 opacity,
        // matching light from the left.
        svg.Circle(curlX, curlY, 8, Mix(look.HairColor, look.HairShadow(), along * 0.6f));
        svg.Stroke(fmt::format("M{:.1f} {:.1f}q1 -4.5 6 -4", curlX - 4, curlY),
                   Translucent(look.HairLight(), 0.8f - along * 0.5f), 1.3f);
    }
}

// Each loc gets all three strokes before the next begins, so its dark rim of 1.25 units parts it
// from the loc it overlaps.
void DrawLocs(Svg& svg, const Look& look, std::initializer_list<const char*> locs) {
    svg.BothSides([&] {
        for (const auto* loc : locs) {
            svg.Stroke(loc, look.HairShadow(), 8.5f);
            svg.Stroke(loc, look.HairColor, 6);
            svg.Stroke(loc, Translucent(look.HairLight(), 0.45f), 1.5f);
        }
    });
}

} // namespace

void DrawHairBehind(Svg& svg, const Look& look) {
    switch (look.Hair) {
    case HairStyle::Afro:
        // The curls' centres follow the edge of the ellipse painted next, so roughly their outer
        // halves remain as a bumpy rim. At 122 degrees the row reaches down to about y = 77 on
        // both sides.
        DrawCurlRow(svg, look, 56, {44, 40}, 122, 19);
        svg.Ellipse(0, 56, 44, 40, Mix(look.HairColor, look.HairShadow(), 0.3f));
        break;
    case HairStyle::Long:
        // The body is painted over this panel, which leaves the hair visible beside the neck.
        svg.Shade("M-38 56C-48 84 -42 108 -52 128Q-42 130 -40 126Q-36 138 -20 136H20Q36 138 40 126Q42 130 52 128"
                  "C42 108 48 84 38 56Z",
                  look.HairColor, look.HairShadow());
        break;
    case HairStyle::Locs:
        DrawLocs(svg, look, {"M28 70Q36 100 31 130", "M30 56Q45 90 40 126", "M26 42Q52 66 48 114"});
        break;
    case HairStyle::Bun:
        // The knot runs down to y = 28, below the top of the front cut at y = 24, so no gap opens
        // between them.
        DrawCut(svg, look, "M-9 28C-22 16 -10 6 1 6S22 17 9 28Z", "M-7 20Q-8 12 0 10M0 21Q0 15 7 13");
        svg.Stroke("M-8 24Q0 21.5 8 24", 0xffdc00, 3);
        break;
    // The remaining styles have nothing behind the head. A new style with a back part needs a case
    // here as well as in DrawHair.
    default: break;
    }
}

void DrawHair(Svg& svg, const Look& look) {
    // Bare skin gets only a highlight, and returning here keeps the shaved layer off it.
    if (look.Hair == HairStyle::Bald) return svg.Stroke("M-22 44Q-16 34 -4 33", Translucent(Qt::white, 0.28f), 3.5f);

    // Close-shaved hair lies under every cut and gives the faded sides.
    svg.Shade(Scalp, Translucent(look.HairColor, look.Hair == HairStyle::Mohawk ? 0.4f : 0.95f),
              Translucent(look.HairShadow(), 0.5f));
    switch (look.Hair) {
    case HairStyle::Bald: break;
    // The shaved layer is the whole haircut here; the strokes are skin-coloured lines cut into one
    // side.
    case HairStyle::Buzz: svg.Stroke("M-31 57L-22 41M-33 64L-30 59", Translucent(look.Skin, 0.75f), 1.2f); break;
    case HairStyle::Crop:
        DrawCut(svg, look,
                "M-36 64C-41 36 -24 20 0 21C24 19 41 36 36 64L29 54L25 59L20 54L14 60L9 54L2 60L-3 54L-10 59L-15 54"
                "L-22 59L-28 54Z",
                "M-27 45Q-25 35 -16 29M-15 48Q-13 37 -5 29M-3 47Q-1 38 6 31M11 48Q12 41 16 36");
        break;
    case HairStyle::Quiff:
        DrawCut(svg, look,
                "M-35 62C-40 48 -37 36 -30 30C-28 14 -8 7 10 11Q22 13 31 9Q32 17 29 22Q41 34 35 62L28 49"
                "Q14 45 2 50Q-14 53 -27 48Z",
                "M-25 42Q-24 22 -4 16M-14 45Q-12 26 12 18M-2 44Q2 30 22 23M13 40Q17 33 26 31");
        break;
    case HairStyle::Parted:
        DrawCut(svg, look,
                "M-36 72C-42 48 -37 30 -22 26C-10 14 22 16 32 31Q43 44 36 72L30 58Q2 60 -19 44Q-28 50 -30 60Z",
                "M-17 32Q2 20 22 30M-14 38Q6 32 28 42M-7 45Q8 48 26 51M-24 34Q-32 40 -34 50");
        break;
    case HairStyle::Spiky:
        DrawCut(svg, look,
                "M-36 66L-43 46L-37 45L-41 29L-30 32L-29 16L-18 24L-11 9L-2 20L8 8L13 21L26 13L26 27L39 25L36 38"
                "L44 42L36 66L28 52L20 57L16 49L6 58L2 49L-9 57L-12 49L-22 56L-27 51Z",
                "M-28 44L-33 36M-18 40L-23 27M-6 38L-10 20M6 37L7 20M17 38L21 25");
        break;
    case HairStyle::Curls:
        // The rows go from the crown to the forehead, with their middles near y = 25, 35 and 46.
        // Curls are 16 units across, so each row overlaps the one above and hides its lower edge.
        DrawCurlRow(svg, look, 54, {31, 29}, 88, 10);
        DrawCurlRow(svg, look, 48, {23, 13}, 70, 6);
        DrawCurlRow(svg, look, 53, {25, 7}, 66, 6);
        break;
    case HairStyle::Afro:
        // Fills the space between the mass behind the head and the forehead.
        DrawCurlRow(svg, look, 56, {36, 28}, 98, 11);
        DrawCurlRow(svg, look, 52, {27, 11}, 70, 7);
        break;
    case HairStyle::FlatTop:
        DrawCut(svg, look, "M-35 58L-34 20Q-33 14 -26 13Q0 10 26 13Q33 14 34 20L35 58L27 50Q0 46 -27 50Z",
                "M-26 20v5M-18 18v7M-9 19v4M-23 32v5M-13 31v4M0 17v6M-3 32v4M10 20v4");
        break;
    case HairStyle::Mohawk:
        // Reaches only 19 units to either side, leaving the thin shaved layer bare beyond it.
        DrawCut(svg, look, "M-14 49L-19 30L-14 31L-15 17L-8 21L-3 6L3 16L11 9L12 22L18 20L16 32L19 33L14 49L0 54Z",
                "M-9 44L-10 29M-2 45L-2 18M6 43L8 24");
        break;
    case HairStyle::Locs:
        // The locs start beside the middle and are mirrored, which forms a parting at x = 0.
        DrawLocs(svg, look, {"M4 27Q32 20 41 60", "M4 33Q30 32 38 74", "M3 40Q24 38 31 62", "M3 45Q14 44 19 55"});
        break;
    case HairStyle::Long:
        DrawCut(svg, look,
                "M-39 100C-48 50 -34 19 0 22C34 19 48 50 39 100Q32 84 30 64Q22 48 0 44Q-22 48 -30 64Q-32 84 -39 100Z",
                "M-5 28Q-28 28 -36 56M-6 35Q-22 38 -29 50M6 28Q22 28 30 40");
        // The headband has to come after the cut, as it lies on top of the hair.
        svg.Stroke("M-36 58Q0 36 36 58", 0xf2f6ff, 3.2f);
        break;
    case HairStyle::Bun:
        DrawCut(svg, look, "M-36 68C-40 38 -22 24 0 24S40 38 36 68L27 52Q12 45 0 49Q-12 45 -27 52Z",
                "M-27 46Q-22 33 -10 28M-15 43Q-12 34 -5 28M-1 43V29M13 42Q11 34 6 29");
        break;
    case HairStyle::Curtains:
        DrawCut(svg, look, "M-38 80C-48 46 -32 16 -3 22C28 14 48 44 38 80L32 66Q8 66 -3 42Q-12 64 -32 66Z",
                "M-8 28Q-28 30 -35 56M-9 37Q-17 52 -27 58M3 28Q24 28 33 52M4 38Q12 53 25 58");
        break;
    }
}

} // namespace qd::portraits
