#pragma once

#include "platform/engine/kit/sliced_sprite.h"

namespace qd {

/// The pieces of a badge's plate: fixed left and right edges and a stretched middle, with the sprite stretched over
/// the whole height. Without `fillTop` the middle leaves out its top band, where a crown stands in for it.
std::vector<SpriteSlice> BadgeBackgroundSlices(QSizeF rect, QSizeF sprite, SpriteBorder border, qreal multiplier,
                                               bool fillCenter, bool fillTop);

/// The plate behind a player's name.
class PlayerNameBadgeImage : public qd::SlicedSprite {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fillTop MEMBER _fillTop NOTIFY changed)
    Q_PROPERTY(bool preserveAspect MEMBER _preserveAspect NOTIFY changed)
    Q_PROPERTY(bool useSpriteMesh MEMBER _useSpriteMesh NOTIFY changed)

private:
    /// Its multiplier counts in its size too, not only in its edges.
    qreal PixelsPerUnit() const override { return pixelsPerUnitMultiplier(); }
    std::vector<SpriteSlice> Slices(QSizeF rect, QSizeF sprite, SpriteBorder border, qreal multiplier) const override {
        return BadgeBackgroundSlices(rect, sprite, border, multiplier, FillCenter(), _fillTop);
    }

    bool _fillTop = true;
    bool _preserveAspect = false;
    bool _useSpriteMesh = false;
};

} // namespace qd
