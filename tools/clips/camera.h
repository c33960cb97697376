#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector3D>

#include "match_view/video/goal_mouth.h"

namespace qd::clips {

// Metres: x to the right, y up, z from the goal line towards the camera.
using Vec = QVector3D;

inline constexpr float GoalHalfWidth = 3.66F;
inline constexpr float GoalHeight = 2 * GoalHalfWidth * GoalMouth::Height / GoalMouth::Width;
inline constexpr float BallRadius = 0.145F;
inline constexpr Vec PenaltySpot(0, BallRadius, 11);

inline constexpr QRectF Picture(0, 0, GoalMouth::PictureWidth, GoalMouth::PictureHeight);
inline constexpr QSize PictureSize(540, 1260);
inline constexpr qreal PixelsPerUnit = PictureSize.width() / Picture.width();

// The camera looks level, with its lens shifted down, so that the goal is a true rectangle under the grid.
inline constexpr Vec Eye(0, 5, 30);
inline constexpr float FocalLength = Eye.z() * GoalMouth::Width / (2 * GoalHalfWidth);
inline constexpr float Horizon =
    GoalMouth::Top(GoalMouth::PictureHeight) + GoalMouth::Height - Eye.y() * FocalLength / Eye.z();

inline float UnitsPerMetre(Vec point) {
    return FocalLength / (Eye.z() - point.z());
}

inline QPointF Project(Vec point) {
    const float scale = UnitsPerMetre(point);
    return {Picture.center().x() + point.x() * scale, Horizon + (Eye.y() - point.y()) * scale};
}

// The point of the pitch that a point of the picture below the horizon shows.
inline Vec GroundAt(QPointF point) {
    const float scale = (static_cast<float>(point.y()) - Horizon) / Eye.y();
    return {static_cast<float>(point.x() - Picture.center().x()) / scale, 0, Eye.z() - FocalLength / scale};
}

} // namespace qd::clips
