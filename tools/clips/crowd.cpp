/*
 * Paints the stands and their fans into layers once, then draws one layer per frame with moving
 * flags and short flashes on top. PaintStands builds a layer from two tiers and the balcony; the
 * constructor calls it for the quiet crowd and for each phase of the cheer, and Draw picks by
 * time. Flags and flashes repeat after WaitingDuration, so a clip of that length can loop.
 */
#include "crowd.h"

#include <QLinearGradient>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "moves.h"
#include "stadium.h"

namespace qd::clips {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr int CheerPictures = 6;
constexpr float CheerPicturesPerSecond = 10;
constexpr qreal Balcony = 243;

const QColor Gloom(7, 13, 36);
const QColor HomeBlue(20, 120, 235);
const QColor AwayRed(215, 40, 52);
const std::array Clothes{QColor(232, 236, 244), QColor(30, 40, 70), QColor(240, 190, 60), QColor(70, 84, 116),
                         QColor(18, 22, 36)};
const std::array Skins{QColor(240, 196, 160), QColor(206, 150, 108), QColor(150, 98, 66), QColor(98, 64, 44)};

// The chance must be at least 0 and below 1, as 1 would index past the end; 0.55 of five colours
// gives index 2.
template <class Colors>
QColor Pick(const Colors& colors, float chance) {
    return colors[static_cast<std::size_t>(chance * static_cast<float>(colors.size()))];
}

// `cheer` is the phase of the cheering cycle, or none while the crowd holds its breath.
void DrawFan(QPainter& painter, QPointF seat, qreal size, int fan, std::optional<float> cheer) {
    // The noise shifts the border by up to 130 units either way, so the two sides mingle around
    // the middle.
    const bool home = seat.x() + (Noise(fan, 1) - 0.5) * 260 < Picture.center().x();
    // Higher seats get more gloom: 110 units above the bottom add 0.1.
    const float shade = 0.36F + 0.34F * Noise(fan, 2) + static_cast<float>(StandsArea.bottom() - seat.y()) / 1100;
    const QColor colours = home ? HomeBlue : AwayRed;
    const QColor shirt = Mix(Noise(fan, 3) < 0.55F ? colours : Pick(Clothes, Noise(fan, 4)), Gloom, shade);
    const QColor skin = Mix(Pick(Skins, Noise(fan, 5)), Gloom, shade);
    const qreal jump = cheer ? 0.3 + 0.3 * std::sin((*cheer + Noise(fan, 6)) * Turn) : 0;

    painter.save();
    painter.translate(seat);
    // From here on lengths are in fan sizes, so the jump is between 0 and 0.6 of one.
    painter.scale(size, size);
    painter.translate(0, -jump - Noise(fan, 7) * 0.35);
    if (Noise(fan, 8) < (cheer ? 0.7F : 0.07F)) {
        for (const qreal x : {-0.55, 0.37}) painter.fillRect(QRectF(x, -1.55 - jump / 2, 0.18, 1.1), skin);
        if (Noise(fan, 9) < 0.3F) painter.fillRect(QRectF(-0.7, -1.8 - jump / 2, 1.4, 0.32), Mix(colours, Gloom, 0.3F));
    }
    painter.setBrush(shirt);
    painter.drawRoundedRect(QRectF(-0.47, -0.66, 0.94, 1.8), 0.3, 0.3);
    // The darker oval goes first and reaches a little higher, so that its rim shows above the face
    // as hair.
    painter.setBrush(Mix(skin, Gloom, 0.7F));
    painter.drawEllipse(QPointF(0, -0.98), 0.27, 0.28);
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(0, -0.89), 0.23, 0.25);
    painter.restore();
}

void DrawTier(QPainter& painter, qreal top, qreal bottom, std::optional<float> cheer) {
    for (qreal y = top; y < bottom;) {
        // Rows grow towards the viewer, from 4.2 at the top of the stands to 6.8 a hundred units
        // below. Going downwards lets a row cover the one behind it.
        const qreal size = 4.2 + (y - StandsArea.top()) * 0.026;
        painter.fillRect(QRectF(0, y - size * 0.3, Picture.width(), size * 2), Faded(Gloom, 0.4F));
        for (int seat = -45; seat <= 45; ++seat) {
            // The 91 seats fit within the factor 100 and rows lie more than a unit apart, so no
            // two fans of a tier share a number.
            const int fan = static_cast<int>(y) * 100 + seat;
            const QPointF place(Picture.center().x() + (seat + Noise(fan, 0) * 0.7 - 0.35) * size * 1.05, y);
            if (std::abs(seat) == 14)
                painter.fillRect(QRectF(place.x() - size / 2, y - 1, size, 1.2), QColor(44, 58, 96));
            else DrawFan(painter, place, size, fan, cheer);
        }
        y += size * 1.02;
    }
}

void DrawBalcony(QPainter& painter) {
    painter.fillRect(QRectF(0, Balcony, Picture.width(), 16), QColor(4, 8, 22));
    QLinearGradient ribbon(0, 0, Picture.width(), 0);
    ribbon.setStops({{0, HomeBlue}, {0.5, QColor(120, 130, 230)}, {1, AwayRed}});
    painter.setBrush(ribbon);
    for (qreal x = -4; x < Picture.width(); x += 16)
        painter.drawPolygon(
            QPolygonF({{x + 3, Balcony + 2}, {x + 16, Balcony + 2}, {x + 13, Balcony + 6}, {x, Balcony + 6}}));
}

Layer PaintStands(std::optional<float> cheer) {
    Layer stands(StandsArea);
    stands.Paint([&](QPainter& painter) {
        painter.fillRect(Picture, Gloom);
        DrawTier(painter, StandsArea.top() + 6, Balcony + 3, cheer);
        DrawBalcony(painter);
        // Comes after the balcony, so that arms raised in the top row lie over it.
        DrawTier(painter, Balcony + 19, StandsArea.bottom() + 6, cheer);

        // Dark under the roof, and dark behind the goal so that the keeper and the grid stand out.
        QLinearGradient shade(StandsArea.topLeft(), StandsArea.bottomLeft());
        shade.setStops({{0, QColor(6, 11, 28)},
                        {0.12, Faded(Gloom, 0.1F)},
                        {0.6, Faded(Gloom, 0)},
                        {0.8, Faded(Gloom, 0.45F)},
                        {1, Faded(Gloom, 0.62F)}});
        painter.fillRect(Picture, shade);
        DrawGlare(painter);
    });
    stands.Soften();
    return stands;
}

void DrawFlag(QPainter& painter, QPointF foot, QColor color, float phase) {
    // 90 degrees points straight up, so the pole sways between 74 and 106.
    const QPointF tip = foot + QLineF::fromPolar(27, 90 + 16 * std::sin(phase)).p2();
    const QPointF drop = (foot - tip) * 0.16;
    painter.setPen(QPen(QColor(110, 122, 150), 0));
    painter.drawLine(foot, tip);
    painter.setPen(Qt::NoPen);
    for (int band = 0; band < 3; ++band) {
        QPolygonF cloth;
        for (int fold = 0; fold <= 7; ++fold) {
            // The wave grows with the fold and is 0 at the pole, where the cloth is fixed.
            const QPointF edge =
                tip + drop * band + QPointF(fold * 3, fold * (0.35 + 0.3 * std::sin(2 * phase - fold * 0.9)));
            cloth.append(edge);
            // The extra tenth lets the bands overlap and hides the seams.
            cloth.prepend(edge + drop * 1.1);
        }
        painter.setBrush(Mix(band == 1 ? Qt::white : color, Gloom, 0.33F));
        painter.drawPolygon(cloth);
    }
}

void DrawFlashes(QPainter& painter, float time, int count) {
    for (int flash = 0; flash < count; ++flash) {
        // Age counts in lengths of 0.14 s, and a flash fires once per WaitingDuration: after 0.07
        // s its age is 0.5 and the wide glow is down to 0.4.
        const float age = std::fmod(time + Noise(flash, 11) * WaitingDuration, WaitingDuration) / 0.14F;
        if (age > 1) continue;
        const QPointF place(Noise(flash, 12) * Picture.width(), StandsArea.top() + 12 + Noise(flash, 13) * 100);
        DrawGlow(painter, place, {8, 8}, Faded({190, 215, 255}, 0.8F * (1 - age)));
        DrawGlow(painter, place, {2.6, 2.6}, Faded(Qt::white, 1.5F - age));
    }
}

} // namespace

Crowd::Crowd() : _seated(PaintStands(std::nullopt)) {
    for (int picture = 0; picture < CheerPictures; ++picture)
        _cheering.push_back(PaintStands(static_cast<float>(picture) / CheerPictures));
}

// Six pictures at ten per second make a cheer of 0.6 s: at 0.75 s the index is 7 % 6 = 1. The time
// must not be negative.
void Crowd::Draw(QPainter& painter, float time, bool cheering) const {
    (cheering ? _cheering[static_cast<std::size_t>(time * CheerPicturesPerSecond) % CheerPictures] : _seated)
        .DrawOn(painter);

    const float phase = time / WaitingDuration * 2 * Turn;
    DrawFlag(painter, {34, 290}, HomeBlue, phase);
    DrawFlag(painter, {124, 236}, HomeBlue, phase + 2);
    DrawFlag(painter, {246, 286}, AwayRed, phase + 3.3F);
    DrawFlag(painter, {318, 232}, AwayRed, phase + 5);
    DrawFlashes(painter, time, cheering ? 160 : 26);
}

} // namespace qd::clips
