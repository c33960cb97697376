#pragma once

#include <QColor>
#include <QPolygonF>

#include "pose.h"

class QPainter;

namespace qd::clips {

struct Kit {
    QColor shirt;
    QColor trim;
    QColor shorts;
    QColor skin;
    QColor hair;
    QColor boots;
    QPolygonF number;
    // A keeper faces the camera and wears long sleeves and gloves.
    bool keeper = false;
};

void DrawFigureShadow(QPainter& painter, const Skeleton& body);
void DrawFigure(QPainter& painter, const Skeleton& body, const Kit& kit);

} // namespace qd::clips
