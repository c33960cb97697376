#pragma once

#include <QString>

namespace qd {

/// Turns the game's text tags into Qt's rich text: <b>, <i>, <color=#rrggbb>, <size=n>, <cspace=nem>, the icon
/// glyphs of <font="qdicons"> and <sprite=0>. Everything else stays text. `pixelsPerUnit` keeps the icons sharp.
QString ToQtRichText(const QString& text, qreal fontSize, qreal pixelsPerUnit);

} // namespace qd
