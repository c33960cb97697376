/*
 * Draws the goal's net and frame. DrawNet splits the net into back, roof and two sides; each panel
 * is two crossing sets of cords, and each knot of a cord is moved by Disturbed before it is
 * projected. The frame is not moved by an impact.
 */
#include "goal.h"

#include <QLinearGradient>
#include <cmath>

#include "paint.h"

namespace qd::clips {
namespace {

constexpr float Mesh = 0.17F;
constexpr float PostRadius = 0.06F;
// The posts stand outside the opening, which keeps its full GoalHalfWidth on each side.
constexpr float Side = GoalHalfWidth + PostRadius;
constexpr float Roof = GoalHeight + PostRadius;

// A pocket where the ball struck, and ripples that run out from it.
Vec Disturbed(Vec knot, const NetImpact& impact) {
    if (impact.age <= 0) return knot;
    const Vec offset = knot - impact.point;
    const float distance = offset.length();
    // The pocket peaks at 0.12 s, when swell * exp(1 - swell) is 1 and a struck knot with full
    // slack is 0.9 m back. At 0.36 s that factor is down to 0.41.
    const float swell = impact.age / 0.12F;
    const float pocket = swell * std::exp(1 - swell) * std::exp(-distance * distance / 1.1F);
    // The waves run outwards at 17 / 5 = 3.4 m/s, and the last factor brings them to 0 at
    // NetSettleTime.
    const float ripple = std::sin(distance * 5 - impact.age * 17) * std::exp(-distance * 0.55F) * std::min(swell, 1.F) *
                         (1 - impact.age / NetSettleTime);
    // Knots on the grass and at the goal line stay fastened; they move freely only from a third of
    // a metre up and 1 m back.
    const float slack = std::min({knot.y() * 3, -knot.z(), 1.F});
    return knot + (Vec(0, 0.22F, -0.9F) * pocket - offset * pocket * 0.5F + Vec(0.03F, 0.07F, 0) * ripple) * slack;
}

void DrawCords(QPainter& painter, Vec corner, Vec along, Vec apart, const NetImpact& impact) {
    // Counts are rounded down and the spacing stretched to fit, so the last cord lies on the
    // panel's edge. A cord 1.7 m long gets 6 pieces and 7 points. Sides must be longer than one
    // spacing, as the counts are divisors.
    const int cords = static_cast<int>(apart.length() / (apart.z() == 0 ? Mesh : 2.5F * Mesh));
    const int knots = static_cast<int>(along.length() / (1.5F * Mesh));
    QPolygonF cord(knots + 1);
    for (int index = 0; index <= cords; ++index) {
        const Vec start = corner + apart * static_cast<float>(index) / static_cast<float>(cords);
        for (int knot = 0; knot <= knots; ++knot)
            cord[knot] =
                Project(Disturbed(start + along * static_cast<float>(knot) / static_cast<float>(knots), impact));
        painter.drawPolyline(cord);
    }
}

void DrawPanel(QPainter& painter, Vec corner, Vec first, Vec second, const NetImpact& impact) {
    DrawCords(painter, corner, first, second, impact);
    DrawCords(painter, corner, second, first, impact);
}

void DrawTube(QPainter& painter, Vec from, Vec to, QPointF across) {
    const QPointF start = Project(from);
    const qreal radius = PostRadius * UnitsPerMetre(from);
    QLinearGradient roundness(start - across * radius, start + across * radius);
    roundness.setStops({{0, QColor(214, 226, 242)}, {0.35, Qt::white}, {1, QColor(138, 154, 184)}});
    painter.setPen(QPen(roundness, 2 * radius, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, Project(to));
}

} // namespace

void DrawNet(QPainter& painter, const NetImpact& impact) {
    const Vec width(2 * Side, 0, 0);
    const Vec height(0, Roof, 0);
    const Vec depth(0, 0, NetDepth);
    const Vec corner(-Side, 0, -NetDepth);

    painter.save();
    // A shaken net catches the light.
    const float shimmer = impact.age > 0 ? 0.3F * (1 - impact.age / NetSettleTime) : 0;
    painter.setPen(QPen(Faded({222, 234, 255}, 0.27F + shimmer), 0));
    DrawPanel(painter, corner, width, height, impact);
    DrawPanel(painter, corner + height, width, depth, impact);
    DrawPanel(painter, corner, height, depth, impact);
    DrawPanel(painter, corner + width, height, depth, impact);

    painter.setPen(QPen(Faded({200, 212, 232}, 0.75F), 1.3));
    painter.drawPolyline(QPolygonF(
        {Project(corner + depth), Project(corner), Project(corner + width), Project(corner + width + depth)}));
    painter.restore();
}

void DrawGoalFrame(QPainter& painter) {
    painter.save();
    for (const float x : {-Side, Side}) DrawTube(painter, {x, 0.03F, 0}, {x, Roof, 0}, {1, 0});
    DrawTube(painter, {-Side, Roof, 0}, {Side, Roof, 0}, {0, 1});
    painter.restore();
}

} // namespace qd::clips
