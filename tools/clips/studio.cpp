/*
 * Assembles whole frames and hands them out as clips, each a duration and a function that draws a
 * given time. The constructor paints the stadium, the resting net and the goal frame once, and
 * Draw combines them with the crowd, the players and the ball. Live and Replay share Staged and
 * differ in trail length and speed, while Intro wraps Waiting in a camera move. The clips hold a
 * pointer to their Studio, which must therefore outlive them.
 */
#include "studio.h"

#include <QEasingCurve>
#include <algorithm>

#include "moves.h"
#include "stadium.h"

namespace qd::clips {
namespace {

constexpr float ReplayDuration = 4;
// Four seconds at half speed cover 0.72 to 2.72 of the shot, so the contact comes at 0.56 and the
// outcome at 2.56 of the replay.
constexpr float ReplayStart = 0.72F;
constexpr float ReplaySpeed = 0.5F;
constexpr float IntroDuration = 5;
// The ball needs this long from the goal line to the back of the net.
constexpr float NetDelay = 0.1F;

QColor ShirtOf(Team team) {
    return team == Team::Blue ? QColor(16, 140, 250) : QColor(232, 36, 46);
}

QPolygonF ShirtNumber(const QString& digits) {
    // Flattened at forty times its size to keep the curves smooth, then scaled back by 1 / 40.
    return Lettering(digits).toFillPolygon(QTransform::fromScale(40, 40)) * QTransform::fromScale(0.025, 0.025);
}

} // namespace

Studio::Studio() : _stadium(PaintStadium()), _keeperNumber(ShirtNumber("1")), _strikerNumber(ShirtNumber("9")) {
    _net.Paint([](QPainter& painter) { DrawNet(painter, {}); });
    _frame.Paint(DrawGoalFrame);
}

Kit Studio::KeeperKit(Team team) const {
    return {.shirt = ShirtOf(team),
            .trim = {245, 250, 255},
            .shorts = ShirtOf(team).darker(170),
            .skin = {226, 172, 132},
            .hair = {52, 34, 24},
            .boots = {235, 240, 245},
            .number = _keeperNumber,
            .keeper = true};
}

Kit Studio::StrikerKit(Team team) const {
    return {.shirt = ShirtOf(team),
            .trim = {245, 250, 255},
            .shorts = {232, 238, 248},
            .skin = {190, 132, 92},
            .hair = {30, 22, 20},
            .boots = {250, 226, 60},
            .number = _strikerNumber};
}

void Studio::Draw(QPainter& painter, Team keeping, const Moment& moment) const {
    const Skeleton keeper(moment.keeper, 1);
    const Skeleton striker(moment.striker, -1);
    const Vec ball = moment.ball.position;
    // Draws the ball only if its depth lies in the range, far end included, near end not. The
    // calls below use touching ranges, split where something else is painted, so the ball appears
    // once and behind whatever is nearer. This needs the keeper in front of the goal line and the
    // striker in front of the keeper.
    const auto drawBallBetween = [&](float far, float near) {
        if (ball.z() < far || ball.z() >= near) return;
        moment.drawTrail();
        DrawBall(painter, moment.ball);
    };

    _stadium.DrawOn(painter);
    _crowd.Draw(painter, moment.time, moment.cheering);
    DrawFigureShadow(painter, keeper);
    DrawFigureShadow(painter, striker);
    // Beyond the boards there is no pitch for a shadow to fall on.
    if (ball.z() > BoardsLine) DrawBallShadow(painter, moment.ball);

    const float behindNet = -NetDepth - 0.8F;
    drawBallBetween(BoardsLine - 3, behindNet);
    // Before the ball arrives the age is not above zero, so the resting net serves until then, and
    // again once the net has settled.
    if (moment.impact.age > 0 && moment.impact.age < NetSettleTime) DrawNet(painter, moment.impact);
    else _net.DrawOn(painter);
    drawBallBetween(behindNet, 0);
    _frame.DrawOn(painter);
    drawBallBetween(0, keeper.pelvis.z());
    DrawFigure(painter, keeper, KeeperKit(keeping));
    drawBallBetween(keeper.pelvis.z(), striker.pelvis.z());
    DrawFigure(painter, striker, StrikerKit(keeping == Team::Blue ? Team::Red : Team::Blue));
    drawBallBetween(striker.pelvis.z(), Eye.z());
}

void Studio::DrawEmptyGoal(QPainter& painter) const {
    _stadium.DrawOn(painter);
    _crowd.Draw(painter, 0, false);
    _net.DrawOn(painter);
    _frame.DrawOn(painter);
    DrawBallShadow(painter, {});
    DrawBall(painter, {});
}

Footage Studio::Waiting(Team keeping, int variant) const {
    return {WaitingDuration, [this, keeping, keeper = KeeperWaiting(variant),
                              striker = StrikerWaiting(variant)](QPainter& painter, float time) {
                Draw(painter, keeping,
                     {.time = time, .keeper = PoseAt(keeper, time), .striker = PoseAt(striker, time)});
            }};
}

Footage Studio::Staged(Team keeping, const Shot& shot, float trailLength) const {
    return {ShotDuration, [=, this, keeper = KeeperFacing(shot), striker = StrikerTaking(shot),
                           path = BallPath(shot)](QPainter& painter, float time) {
                // The trail function refers to locals of this call, so the moment must not be kept
                // after it.
                Moment moment{.time = time,
                              .keeper = PoseAt(keeper, time),
                              .striker = PoseAt(striker, time),
                              .ball = path.At(time),
                              .cheering = time > OutcomeTime + 0.2F,
                              .drawTrail = [&] { DrawBallTrail(painter, path, time, trailLength); }};
                if (shot.outcome == Outcome::Goal)
                    moment.impact = {path.At(OutcomeTime + NetDelay).position, time - OutcomeTime - NetDelay};
                if (shot.outcome == Outcome::Held && time > OutcomeTime) {
                    // From the catch on, the ball follows the midpoint between the hands instead
                    // of its path, and its spin stays as it was at OutcomeTime.
                    const Vec gloves = moment.keeper.OnTrunk((moment.keeper.hands[0] + moment.keeper.hands[1]) / 2);
                    moment.ball = {gloves, path.At(OutcomeTime).spin};
                }
                Draw(painter, keeping, moment);
            }};
}

Footage Studio::Live(Team keeping, const Shot& shot) const {
    return Staged(keeping, shot, 0.2F);
}

Footage Studio::Replay(Team keeping, const Shot& shot) const {
    return {ReplayDuration, [live = Staged(keeping, shot, 0.9F)](QPainter& painter, float time) {
                live.draw(painter, ReplayStart + time * ReplaySpeed);
            }};
}

Footage Studio::Intro(Team keeping) const {
    // Either way the subject is the player in blue, as the striker wears the colour that the
    // keeper does not.
    const QPointF subject = Project(keeping == Team::Blue ? Vec(0, 1.1F, 0) : Vec(-0.8F, 0.9F, 12.5F));
    return {IntroDuration, [subject, waiting = Waiting(keeping, 1)](QPainter& painter, float time) {
                const qreal closeness = 1 - QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(time / 4.6F);
                const qreal zoom = 1 + 1.2 * closeness;
                painter.save();
                // At closeness 1 the subject sits in the centre, 2.2 times as large; at 0, from
                // 4.6 seconds on, the picture is left as it is.
                painter.translate(subject + (Picture.center() - subject) * closeness);
                painter.scale(zoom, zoom);
                painter.translate(-subject);
                // Spreads the 4 seconds of waiting over 5, so that the intro ends in the pose from
                // which a shot starts.
                waiting.draw(painter, time / IntroDuration * WaitingDuration);
                painter.restore();
                // Painted after the restore, so that the zoom does not move it. From 0.6 seconds
                // on, Faded clamps the alpha to 0.
                painter.fillRect(Picture, Faded({3, 6, 20}, 1 - time / 0.6F));
            }};
}

} // namespace qd::clips
