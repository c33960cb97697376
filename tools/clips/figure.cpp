/*
 * Paints a player from a Skeleton and a Kit as flat, shaded shapes. DrawFigure sorts trunk, legs
 * and arms by depth and paints the farthest first; each part is a stack of DrawLimb calls in which
 * later layers cover earlier ones. DrawLimb projects one bone and builds an outline around it from
 * rings. It sets the brush but leaves the pen to the caller.
 */
#include "figure.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>

#include "paint.h"

namespace qd::clips {
namespace {

const QColor Floodlight(225, 240, 255);
const QColor Night(6, 10, 30);

// A cross-section of a limb: how far along the bone, and its radius in metres.
struct Ring {
    float along;
    float radius;
};

// Lit from both sides, as under floodlights: a bright rim, a key light and a core shadow.
QLinearGradient Shading(QPointF lit, QPointF shaded, QColor color) {
    QLinearGradient gradient(lit, shaded);
    gradient.setStops({{0, Mix(color, Floodlight, 0.5F)},
                       {0.16, Mix(color, Floodlight, 0.08F)},
                       {0.45, Mix(color, Night, 0.12F)},
                       {0.82, Mix(color, Night, 0.48F)},
                       {1, Mix(color, Floodlight, 0.12F)}});
    return gradient;
}

void AppendCap(QPolygonF& outline, QPointF centre, QPointF across, QPointF along) {
    constexpr int Steps = 6;
    for (int step = 1; step < Steps; ++step) {
        const double angle = std::numbers::pi * step / Steps;
        outline << centre + across * std::cos(angle) + along * std::sin(angle);
    }
}

// `roundness` is 1 for flesh and less for the hem of a garment.
void DrawLimb(QPainter& painter, Vec from, Vec to, std::initializer_list<Ring> rings, QColor color,
              float roundness = 1) {
    const QPointF start = Project(from);
    const QPointF bone = Project(to) - start;
    const double length = std::hypot(bone.x(), bone.y());
    // A bone that points at the camera shrinks to almost nothing, so it gets a fixed direction
    // instead of a division by zero. Scaled by the units per metre at the bone's start, `along`
    // and `across` turn radii in metres into picture units.
    const QPointF along = (length > 0.01 ? bone / length : QPointF(0, 1)) * UnitsPerMetre(from);
    const QPointF across(-along.y(), along.x());
    const Ring first = *rings.begin();
    const Ring last = *std::rbegin(rings);

    QPolygonF outline;
    // Out along one side, around the far end, back along the other side and around the near end.
    // Only the far end is flattened by `roundness`.
    for (const Ring ring : rings) outline << start + bone * ring.along + across * ring.radius;
    AppendCap(outline, start + bone * last.along, across * last.radius, along * last.radius * roundness);
    for (auto ring = std::rbegin(rings); ring != std::rend(rings); ++ring)
        outline << start + bone * ring->along - across * ring->radius;
    AppendCap(outline, start + bone * first.along, -across * first.radius, -along * first.radius);

    const float widest = std::ranges::max(rings, {}, &Ring::radius).radius;
    // Picks the side of the limb that faces up and left. For a bone pointing straight down,
    // `across` points left and keeps its sign; for one pointing up it points right and is
    // reversed, so the light stays put.
    const QPointF toLight = across * (across.x() + across.y() < 0 ? widest : -widest);
    painter.setBrush(Shading(start + toLight, start - toLight, color));
    painter.drawPolygon(outline);
}

void DrawLeg(QPainter& painter, const Skeleton& body, const Limb& leg, const Kit& kit) {
    // The toes point as the shin dictates, but never into the grass.
    const Vec shin = (leg.end - leg.joint).normalized();
    const Vec instep = body.forward - shin * Vec::dotProduct(body.forward, shin);
    Vec toe = leg.end + (instep.normalized() + shin * 0.45F + (leg.root - body.pelvis) * 3) * 0.16F;
    toe.setY(std::max(toe.y(), 0.035F));
    DrawLimb(painter, leg.end + shin * 0.025F, toe, {{0, 0.052F}, {0.6F, 0.053F}, {1, 0.04F}}, kit.boots);

    // Each layer is wider than the one below: at 0.3 of the shin, the skin has a radius of 0.06,
    // the trim 0.067 and the sock 0.068. The shorts come last to cover the thigh.
    DrawLimb(painter, leg.root, leg.joint, {{0.2F, 0.09F}, {0.6F, 0.083F}, {1, 0.06F}}, kit.skin);
    DrawLimb(painter, leg.joint, leg.end, {{0, 0.059F}, {0.3F, 0.06F}}, kit.skin);
    DrawLimb(painter, leg.joint, leg.end, {{0.2F, 0.063F}, {0.3F, 0.067F}}, kit.trim);
    DrawLimb(painter, leg.joint, leg.end, {{0.3F, 0.068F}, {0.45F, 0.066F}, {0.8F, 0.043F}, {0.98F, 0.04F}}, kit.shirt,
             0.4F);
    DrawLimb(painter, leg.root, leg.joint, {{0, 0.095F}, {0.3F, 0.105F}, {0.62F, 0.1F}}, kit.shorts, 0.25F);
}

void DrawArm(QPainter& painter, const Limb& arm, const Kit& kit) {
    const QColor sleeve = kit.keeper ? kit.shirt : kit.skin;
    DrawLimb(painter, arm.root, arm.joint, {{0.1F, 0.055F}, {0.5F, 0.056F}, {1, 0.044F}}, sleeve);
    if (!kit.keeper) DrawLimb(painter, arm.root, arm.joint, {{0.4F, 0.06F}, {0.62F, 0.061F}}, kit.trim, 0.2F);
    // Painted over the trim, which reaches 0.62 of the upper arm while the sleeve ends at 0.54, so
    // a narrow band shows at the hem.
    DrawLimb(painter, arm.root, arm.joint, {{0.04F, 0.067F}, {0.25F, 0.068F}, {0.54F, 0.062F}}, kit.shirt, 0.2F);
    DrawLimb(painter, arm.joint, arm.end, {{0, 0.044F}, {0.25F, 0.047F}, {0.85F, 0.031F}}, sleeve);
    if (kit.keeper) DrawLimb(painter, arm.joint, arm.end, {{0.88F, 0.046F}, {1.05F, 0.072F}, {1.2F, 0.06F}}, kit.trim);
    else DrawLimb(painter, arm.joint, arm.end, {{0.9F, 0.032F}, {1.05F, 0.042F}, {1.18F, 0.03F}}, kit.skin);
}

void DrawHead(QPainter& painter, const Skeleton& body, const Kit& kit) {
    const Vec chin = body.head - body.up * 0.05F + body.forward * 0.02F;
    const Vec crown = body.head + body.up * 0.035F;
    // The ears: a bar through the head whose ends reach 0.085 + 0.022 = 0.107 m from the middle.
    // The skull is painted over the rest of it.
    DrawLimb(painter, body.head - body.right * 0.085F, body.head + body.right * 0.085F, {{0, 0.022F}, {1, 0.022F}},
             kit.skin);
    // Seen from behind, the hair covers the skull. For a keeper the hair goes first, so that the
    // face and eyes end up on top.
    if (!kit.keeper) {
        DrawLimb(painter, chin, crown, {{0, 0.072F}, {1, 0.09F}}, kit.skin);
        DrawLimb(painter, body.head, crown, {{0, 0.078F}, {1.2F, 0.097F}}, kit.hair);
        return;
    }
    DrawLimb(painter, body.head, crown, {{0.6F, 0.092F}, {1.4F, 0.098F}}, kit.hair);
    DrawLimb(painter, chin, crown, {{0, 0.068F}, {0.85F, 0.086F}}, kit.skin, 0.6F);
    painter.setBrush(Faded(kit.hair, 0.8F));
    for (const float side : {-0.036F, 0.036F})
        painter.drawEllipse(Project(body.head + body.right * side + body.forward * 0.03F + body.up * 0.02F), 0.8, 0.6);
}

void DrawTrunk(QPainter& painter, const Skeleton& body, const Kit& kit) {
    // Seen from the side, a trunk is still as wide as it is deep.
    const float breadth = std::max(0.65F, std::hypot(body.right.x(), body.right.y()));
    const Vec top = body.neck - body.up * 0.04F;
    DrawLimb(painter, body.neck - body.up * 0.05F, body.head, {{0, 0.058F}, {0.7F, 0.05F}}, kit.skin.darker(115));
    DrawLimb(painter, top, body.pelvis, {{0.9F, 0.165F * breadth}, {1.05F, 0.18F * breadth}}, kit.shorts, 0.5F);
    DrawLimb(painter, body.arms[0].root, body.arms[1].root, {{0.05F, 0.06F}, {0.5F, 0.088F}, {0.95F, 0.06F}},
             kit.shirt);
    DrawLimb(painter, top, body.pelvis,
             {{0.27F, 0.198F * breadth}, {0.45F, 0.185F * breadth}, {0.72F, 0.16F * breadth}, {0.9F, 0.172F * breadth}},
             kit.shirt, 0.18F);

    const Vec badge = body.pelvis + body.up * 0.32F;
    const float size = kit.keeper ? 0.16F : 0.25F;
    const QPointF centre = Project(badge);
    const QPointF across = Project(badge + body.right * size) - centre;
    const QPointF down = Project(badge - body.up * size) - centre;
    // Maps the number's own coordinates to the shirt: (0, 0) to the badge, (1, 0) to `size` metres
    // along the body's right and (0, 1) to `size` metres down, so the number leans and turns with
    // the trunk.
    const QTransform onShirt(across.x(), across.y(), down.x(), down.y(), centre.x(), centre.y());
    painter.setBrush(Faded(kit.trim, 0.92F));
    painter.drawPolygon(onShirt.map(kit.number));
    DrawHead(painter, body, kit);
}

} // namespace

void DrawFigureShadow(QPainter& painter, const Skeleton& body) {
    const float scale = UnitsPerMetre(body.pelvis);
    // Each bank of floodlights throws its own faint shadow.
    for (const Vec perMetre : {Vec(0.75F, -1, 0.9F), Vec(-0.75F, -1, 0.9F)}) {
        // Shifts a point by its height and drops it to the grass: a head at 1.7 m lands 1.275 m to
        // the side and 1.53 m nearer the camera, at height 0.
        const auto cast = [&](Vec point) { return Project(point + perMetre * point.y()); };
        QPainterPath shadow(cast(body.pelvis));
        shadow.lineTo(cast(body.head));
        for (const Limb& limb : {body.arms[0], body.arms[1], body.legs[0], body.legs[1]})
            shadow.addPolygon(QPolygonF({cast(limb.root), cast(limb.joint), cast(limb.end)}));
        // All limbs are stroked as one path; separate strokes of this faint colour would add up
        // where they cross.
        painter.strokePath(shadow, QPen(Faded(Night, 0.12F), 0.1 * scale, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    }
    // The mean of pelvis and feet with the pelvis counted twice, and the height set to 0. With the
    // pelvis at x = 0 and feet at 0 and 0.4, the glow sits at 0.1.
    const Vec below = (body.pelvis * 2 + body.legs[0].end + body.legs[1].end) * Vec(0.25F, 0, 0.25F);
    DrawGlow(painter, Project(below), QSizeF(0.85, 0.2) * scale, Faded(Night, 0.55F));
}

void DrawFigure(QPainter& painter, const Skeleton& body, const Kit& kit) {
    struct Part {
        float depth;
        // Holds the body, kit and limb by reference, so it must run before DrawFigure returns.
        std::function<void()> draw;
    };
    const float trunkDepth = (body.pelvis.z() + body.neck.z()) / 2;
    std::vector<Part> parts{{trunkDepth, [&] { DrawTrunk(painter, body, kit); }}};
    // The shirt hangs over the shorts, so the legs always go behind it.
    for (const Limb& leg : body.legs) parts.push_back({leg.end.z() - 10, [&] { DrawLeg(painter, body, leg, kit); }});
    // An arm reaching towards the camera has a larger z than the trunk and is painted over it; one
    // held back goes behind.
    for (const Limb& arm : body.arms)
        parts.push_back({(arm.joint.z() + arm.end.z()) / 2, [&] { DrawArm(painter, arm, kit); }});

    std::ranges::sort(parts, {}, &Part::depth);
    for (const Part& part : parts) part.draw();
}

} // namespace qd::clips
