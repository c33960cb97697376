/*
 * Works out where a penalty ball is at a given moment, and paints it with its shadow and trail.
 * The constructor of BallPath simulates what follows the outcome in fixed steps and stores the
 * states, while the flight before it is a formula that At evaluates on demand. Both parts meet at
 * the target with the same spin, so the ball does not jump at OutcomeTime. The drawing functions
 * map metres to the picture through Project and UnitsPerMetre.
 */
#include "ball.h"

#include <QQuaternion>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "goal.h"
#include "paint.h"
#include "stadium.h"

namespace qd::clips {
namespace {

constexpr float TimeStep = 1.F / 240;
constexpr float FlightSpin = 900;

// The velocity in metres per second just after the outcome; negative z leads into the goal. A
// parried ball near the middle is pushed out to its own side, one further out drifts back: x = 2
// gives 1.2, x = -3 gives 0.3.
Vec Rebound(const Shot& shot) {
    const float x = shot.target.x();
    const bool high = shot.target.y() > 2.1F;
    switch (shot.outcome) {
    case Outcome::Goal: return {x * 0.1F, 0.4F, -13};
    case Outcome::OffTarget: return {x * 0.3F, high ? 3.2F : 0.5F, -11};
    case Outcome::Woodwork: return {-x * 0.35F + 0.5F, high ? 3.5F : 1.2F, 4.5F};
    case Outcome::Parried: return {std::abs(x) < 2.5F ? std::copysign(1.2F, x) : -x * 0.1F, high ? 4.5F : 2.5F, 4.4F};
    case Outcome::Held: break;
    }
    return {};
}

// The net acts as a damped spring: 0.1 m of stretch pulls back at 17 m/s², less the damping.
void CatchInNet(Vec position, Vec& velocity) {
    const float stretch = -NetDepth + BallRadius - position.z();
    if (stretch <= 0) return;
    velocity += (Vec(0, 0, 170 * stretch) - velocity * Vec(12, 5, 13)) * TimeStep;
}

// The centres of the twelve black panels: the corners of an icosahedron.
std::vector<Vec> Panels() {
    std::vector<Vec> panels;
    for (const float one : {-1.F, 1.F})
        for (const float phi : {-std::numbers::phi_v<float>, std::numbers::phi_v<float>})
            for (const Vec corner : {Vec(0, one, phi), Vec(one, phi, 0), Vec(phi, 0, one)})
                panels.push_back(corner.normalized());
    return panels;
}

void DrawPanels(QPainter& painter, QPointF centre, float radius, float spin) {
    static const std::vector<Vec> panels = Panels();
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(-1, 0.6F, 0.2F, spin + 20);
    painter.setBrush(QColor(18, 26, 54));
    for (const Vec panel : panels) {
        if (turn.rotatedVector(panel).z() < 0.05F) continue;
        QPolygonF pentagon;
        for (const Vec neighbour : panels) {
            // Neighbouring corners of an icosahedron have a dot product of about 0.447 and the
            // others are far from it, so five pass.
            if (std::abs(Vec::dotProduct(panel, neighbour) - 0.447F) > 0.1F) continue;
            const Vec corner = turn.rotatedVector((panel * 2.1F + neighbour).normalized());
            pentagon << centre + QPointF(corner.x(), -corner.y()) * radius;
        }
        const QPointF middle = pentagon.boundingRect().center();
        // The neighbours come in no order around the panel; unsorted, the outline could cross
        // itself.
        std::ranges::sort(pentagon, {},
                          [&](QPointF at) { return std::atan2(at.y() - middle.y(), at.x() - middle.x()); });
        painter.drawPolygon(pentagon);
    }
}

} // namespace

BallPath::BallPath(const Shot& shot) : _target(shot.target) {
    Ball ball{shot.target, FlightSpin};
    Vec velocity = Rebound(shot);
    for (float time = OutcomeTime; time <= ShotDuration; time += TimeStep) {
        // Stored before the step, so that index 0 is the target itself at OutcomeTime.
        _afterwards.push_back(ball);
        velocity += Vec(0, -9.81F * TimeStep, 0);
        if (shot.outcome == Outcome::Goal) CatchInNet(ball.position, velocity);
        ball.position += velocity * TimeStep;
        ball.spin += std::hypot(velocity.x(), velocity.z()) * 170 * TimeStep;
        if (ball.position.y() < BallRadius) {
            ball.position.setY(BallRadius);
            // A fall faster than 0.5 m/s bounces, -4 turning into 2.2; a slower one rolls, or
            // gravity would keep the ball hopping. The 0.994 applies at each step and leaves about
            // 24% of the speed after a second.
            velocity *= velocity.y() < -0.5F ? Vec(0.68F, -0.55F, 0.68F) : Vec(0.994F, 0, 0.994F);
        }
        const bool hitsBoards = ball.position.z() < BoardsLine + BallRadius && ball.position.y() < BoardsHeight;
        // The check of the direction keeps a ball that is still within the boards from being
        // turned round again.
        if (hitsBoards && velocity.z() < 0) velocity *= Vec(0.5F, 1, -0.1F);
    }
}

Ball BallPath::At(float time) const {
    if (time <= ContactTime) return {};
    // Past the last stored state the ball stays where it ended.
    if (time >= OutcomeTime)
        return _afterwards[std::min(static_cast<std::size_t>((time - OutcomeTime) / TimeStep), _afterwards.size() - 1)];

    // Fastest off the boot, and bent a little outwards and upwards on the way.
    const float elapsed = (time - ContactTime) / (OutcomeTime - ContactTime);
    // Halfway in time the ball has covered 0.575 of the way.
    const float travelled = elapsed * (1.3F - 0.3F * elapsed);
    const Vec bend(_target.x() * 0.1F + 0.2F, 0.2F + _target.y() * 0.2F, 0);
    // The factor 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so the bend moves neither
    // the spot nor the target.
    return {PenaltySpot + (_target - PenaltySpot) * travelled + bend * 4 * travelled * (1 - travelled),
            FlightSpin * elapsed};
}

void DrawBallShadow(QPainter& painter, const Ball& ball) {
    const float height = ball.position.y();
    const float radius = BallRadius * UnitsPerMetre(ball.position) * (2 + height * 0.5F);
    DrawGlow(painter, Project(ball.position * Vec(1, 0, 1)), {radius, radius * 0.36},
             Faded({2, 8, 16}, 0.95F / (1 + height * 0.6F)));
}

void DrawBall(QPainter& painter, const Ball& ball) {
    const QPointF centre = Project(ball.position);
    const float radius = BallRadius * UnitsPerMetre(ball.position);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    DrawPanels(painter, centre, radius, ball.spin);

    QRadialGradient roundness(centre - QPointF(0.3, 0.4) * radius, radius * 1.5);
    roundness.setStops(
        {{0, Faded(Qt::white, 0.3F)}, {0.5, Faded({90, 110, 150}, 0.05F)}, {1, Faded({8, 20, 44}, 0.65F)}});
    painter.setBrush(roundness);
    painter.drawEllipse(centre, radius, radius);
}

void DrawBallTrail(QPainter& painter, const BallPath& path, float time, float length) {
    const float from = std::max(time - length, ContactTime);
    const float to = std::min(time, OutcomeTime);
    // Also keeps the division by the streak's length below away from a streak of no length.
    if (to - from < 0.01F) return;

    constexpr int Steps = 12;
    QPolygonF streak;
    const QPointF tail = Project(path.At(from).position);
    const QPointF head = Project(path.At(to).position);
    const QPointF across = QPointF(tail.y() - head.y(), head.x() - tail.x()) / QLineF(tail, head).length();
    for (int step = 0; step <= Steps; ++step) {
        const float share = static_cast<float>(step) / Steps;
        const Vec position = path.At(std::lerp(from, to, share)).position;
        const QPointF half = across * BallRadius * UnitsPerMetre(position) * share * 0.9F;
        // Appending one side and prepending the other gives one closed outline, a point at the
        // tail and widest at the head.
        streak.append(Project(position) + half);
        streak.prepend(Project(position) - half);
    }
    QLinearGradient fade(tail, head);
    fade.setStops({{0, Faded({150, 220, 255}, 0)}, {1, Faded({230, 246, 255}, 0.55F * (1 - (time - to) / length))}});
    painter.setBrush(fade);
    painter.drawPolygon(streak);
}

} // namespace qd::clips
