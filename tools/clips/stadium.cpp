/*
 * Paints the still backdrop of the clips into one layer, from back to front. PaintStadium runs the
 * steps from the sky to a final darkening, each laid over what came before. Grass, markings and
 * boards get their place from the camera's projection, while sky and roof are laid out in picture
 * units. The steps rely on Prepare having switched the pen off, so those that set a pen clear it
 * again. DrawGlare can also be used on another painter, which needs its pen off too.
 */
#include "stadium.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "camera.h"
#include "crowd.h"

namespace qd::clips {
namespace {

const QColor Lamp(226, 240, 255);
const QColor Haze(120, 170, 255);
constexpr qreal RoofTop = StandsArea.top() - 22;
constexpr std::array Floodlights{QPointF(48, RoofTop - 13), QPointF(327, RoofTop - 13)};

void DrawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, RoofTop);
    sky.setStops({{0, QColor(3, 6, 20)}, {1, QColor(15, 30, 72)}});
    painter.fillRect(Picture, sky);
    for (int star = 0; star < 60; ++star) {
        // The second argument of Noise picks a separate series: 1 for x, 2 for height, 3 for
        // brightness. The stars are therefore the same on each run.
        painter.setBrush(Faded(Lamp, Noise(star, 3) * 0.5F));
        painter.drawEllipse(QPointF(Noise(star, 1) * Picture.width(), Noise(star, 2) * RoofTop * 0.7), 0.6, 0.6);
    }
}

void DrawRoof(QPainter& painter) {
    painter.fillRect(QRectF(0, RoofTop, Picture.width(), 30), QColor(6, 11, 28));
    QPolygonF truss;
    for (int joint = 0; joint <= 30; ++joint) truss << QPointF(joint * 12.5, RoofTop + (joint % 2 == 0 ? 1 : 12));
    painter.setPen(QPen(QColor(40, 58, 104), 0.9));
    painter.drawPolyline(truss);
    for (const qreal y : {RoofTop + 0.5, RoofTop + 12.5}) painter.drawLine(QLineF(0, y, Picture.width(), y));
    painter.setPen(Qt::NoPen);

    for (qreal x = 12.5; x < Picture.width(); x += 25) {
        DrawGlow(painter, {x, RoofTop + 16}, {11, 7}, Faded(Haze, 0.7F));
        painter.fillRect(QRectF(x - 2.5, RoofTop + 15, 5, 1.8), Lamp);
    }
    for (const QPointF bank : Floodlights) {
        painter.fillRect(QRectF(bank - QPointF(27, 13), QSizeF(54, 26)), QColor(24, 36, 70));
        painter.setBrush(Qt::white);
        // Three rows of six lamps centred on the bank: offsets reach 21 across and 7.8 down, which
        // with a radius of 3 stays within the 54 by 26 panel.
        for (int row = -1; row <= 1; ++row)
            for (int column = 0; column < 6; ++column)
                painter.drawEllipse(bank + QPointF((column - 2.5) * 8.4, row * 7.8), 3, 3);
    }
}

QColor GrassAt(QPoint pixel) {
    const Vec ground = GroundAt(QPointF(pixel) / PixelsPerUnit);
    // Multiplying the sine by 9 before clamping gives flat bands with narrow soft edges, each
    // 1.833 deep. The cosine below puts the middle of a band, not an edge, at x = 0.
    const float stripe = std::clamp(std::sin(ground.z() * std::numbers::pi_v<float> / 1.833F) * 9, -1.F, 1.F);
    const float crossCut = std::clamp(std::cos(ground.x() * std::numbers::pi_v<float> / 1.83F) * 14, -1.F, 1.F);
    // The sum of two noise values less 1 lies between -1 and 1, so the blades darken as much as
    // they brighten.
    const float blades = Noise(pixel.x(), pixel.y() / 2) + Noise(pixel.x() / 3 + pixel.y() * 7, pixel.y() / 2) - 1;
    const float pool = std::exp(-(ground.x() * ground.x() / 34 + std::pow(ground.z() - 6, 2.F) / 130));
    // This can slightly exceed 1 in the brightest spots; Mix clamps it.
    const float light = (0.3F + 0.62F * pool) * (1 + 0.085F * stripe + 0.025F * crossCut + 0.075F * blades);
    const QColor grass = Mix({2, 30, 30}, {72, 178, 74}, light);

    // Boots have worn the grass in the goal mouth and around the spot.
    const float wear = std::exp(-(ground * Vec(0.6F, 0, 1.3F) - Vec(0, 0, 0.5F)).lengthSquared()) +
                       std::exp(-((ground - PenaltySpot) * Vec(2, 0, 1.3F)).lengthSquared());
    return Mix(grass, {132, 140, 76}, wear * (0.36F + 0.25F * blades));
}

void DrawGrass(QPainter& painter) {
    // Cut down to a whole pixel, so the grass starts at or just above the foot of the boards,
    // which are painted later and hide the seam.
    const int top = static_cast<int>(Project({0, 0, BoardsLine}).y() * PixelsPerUnit);
    QImage grass(PictureSize.width(), PictureSize.height() - top, QImage::Format_RGB32);
    for (int y = 0; y < grass.height(); ++y)
        for (int x = 0; x < grass.width(); ++x) grass.setPixelColor(x, y, GrassAt({x, y + top}));
    painter.drawImage(QRectF(QPointF(0, top / PixelsPerUnit), Picture.bottomRight()), grass);
}

void DrawMarkings(QPainter& painter) {
    QPainterPath lines;
    for (const qreal z : {0.0, 5.5, 16.5}) lines.addRect(QRectF(-12, z - 0.075, 24, 0.15));
    lines.addEllipse(QPointF(0, PenaltySpot.z()), 0.16, 0.2);
    painter.setBrush(Faded({236, 246, 240}, 0.8F));
    // Flattened at a hundredfold size, the spot stays round.
    for (QPolygonF shape : lines.toSubpathPolygons(QTransform::fromScale(100, 100))) {
        for (QPointF& point : shape)
            point = Project(Vec(static_cast<float>(point.x()), 0, static_cast<float>(point.y())) / 100);
        painter.drawPolygon(shape);
    }
}

void DrawBoards(QPainter& painter) {
    const QRectF boards(QPointF(0, Project({0, BoardsHeight, BoardsLine}).y()),
                        QPointF(Picture.width(), Project({0, 0, BoardsLine}).y()));
    QLinearGradient screen(boards.topLeft(), boards.bottomLeft());
    screen.setStops(
        {{0, QColor(50, 80, 150)}, {0.06, QColor(6, 13, 40)}, {0.92, QColor(8, 22, 62)}, {1, QColor(2, 6, 18)}});
    painter.fillRect(boards, screen);

    const QPainterPath name = QTransform::fromScale(19, 17).map(Lettering("QUENDREL"));
    for (const qreal x : {0.2, 0.8})
        painter.fillPath(name.translated(x * boards.width(), boards.center().y() + 1), QColor(46, 78, 140));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(32, 58, 116), 1.4));
    for (const qreal x : {-24.0, 0.0, 24.0}) {
        QPolygonF hexagon;
        for (int corner = 0; corner < 6; ++corner)
            hexagon << boards.center() + QPointF(x, 0) + QLineF::fromPolar(9, corner * 60).p2();
        painter.drawPolygon(hexagon);
    }
    painter.setPen(Qt::NoPen);
    DrawGlow(painter, {boards.center().x(), boards.bottom()}, {330, 14}, Faded({40, 120, 255}, 0.25F));
}

void DrawVignette(QPainter& painter) {
    // A gradient holds its first colour before its start, so nothing above 600 is darkened.
    QLinearGradient dusk(0, 600, 0, Picture.height());
    dusk.setStops({{0, Faded({3, 8, 24}, 0)}, {1, Faded({3, 8, 24}, 0.7F)}});
    painter.fillRect(Picture, dusk);
}

} // namespace

void DrawGlare(QPainter& painter) {
    painter.save();
    // Adds light to what is already there instead of covering it, so the five overlapping beams
    // build up towards their middle.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (const QPointF bank : Floodlights) {
        const qreal inwards = bank.x() < Picture.center().x() ? 1 : -1;
        // The beam has faded out at 190, before the polygons end 200 below the bank, so their
        // lower edge does not show.
        QRadialGradient beam(bank, 190);
        beam.setStops({{0, Faded(Haze, 0.06F)}, {1, Faded(Haze, 0)}});
        painter.setBrush(beam);
        for (const qreal spread : {18.0, 34.0, 50.0, 66.0, 82.0})
            painter.drawPolygon(
                QPolygonF({bank - QPointF(spread / 4, 0), bank + QPointF(spread / 4, 0),
                           bank + QPointF(inwards * 90 + spread, 200), bank + QPointF(inwards * 90 - spread, 200)}));
        DrawGlow(painter, bank, {150, 120}, Faded(Haze, 0.4F));
        DrawGlow(painter, bank, {58, 38}, Faded(Lamp, 0.75F));
        DrawGlow(painter, bank, {150, 3}, Faded(Lamp, 0.6F));
    }
    painter.restore();
}

Layer PaintStadium() {
    Layer stadium(Picture);
    stadium.Paint([](QPainter& painter) {
        DrawSky(painter);
        DrawRoof(painter);
        DrawGlare(painter);
        DrawGrass(painter);
        DrawMarkings(painter);
        DrawBoards(painter);
        DrawVignette(painter);
    });
    return stadium;
}

} // namespace qd::clips
