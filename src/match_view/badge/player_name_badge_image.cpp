#include "match_view/badge/player_name_badge_image.h"

#include <array>

namespace qd {
namespace {

/// Two borders in units, shrunk together when the rectangle is smaller than both.
std::pair<qreal, qreal> Fitted(qreal first, qreal second, qreal length) {
    const qreal sum = first + second;
    return sum != 0 && length < sum ? std::pair(first * length / sum, second * length / sum) : std::pair(first, second);
}

} // namespace

std::vector<SpriteSlice> BadgeBackgroundSlices(QSizeF rect, QSizeF sprite, SpriteBorder border, qreal multiplier,
                                               bool fillCenter, bool fillTop) {
    const qreal width = rect.width(), height = rect.height();
    const auto [left, right] = Fitted(border.Left / multiplier, border.Right / multiplier, width);
    const auto [top, bottom] = Fitted(border.Top / multiplier, border.Bottom / multiplier, height);
    const std::array<qreal, 4> xs{0, left, width - right, width};
    const std::array<qreal, 4> ys{0, top, height - bottom, height};
    const std::array<qreal, 4> us{0, border.Left / sprite.width(), 1 - border.Right / sprite.width(), 1};
    // Vertically the sprite is stretched over the whole height, not sliced.
    const auto v = [height](qreal y) { return height > 0 ? std::clamp(y / height, 0.0, 1.0) : 0.0; };

    std::vector<SpriteSlice> slices;
    const auto add = [&](std::size_t column, std::size_t row) {
        slices.push_back({QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1])),
                          QRectF(QPointF(us[column], v(ys[row])), QPointF(us[column + 1], v(ys[row + 1])))});
    };
    // Rows from the top: 0 the top band, 2 the bottom one.
    for (std::size_t row = 0; row < 3; ++row) add(0, row);
    if (fillCenter) {
        for (std::size_t row = fillTop ? 0 : 1; row < 3; ++row) add(1, row);
    } else {
        if (fillTop) add(1, 0);
        add(1, 2);
    }
    for (std::size_t row = 0; row < 3; ++row) add(2, row);
    return slices;
}

} // namespace qd
