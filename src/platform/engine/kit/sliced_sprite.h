#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QVariantMap>
#include <vector>

namespace qd {

/// A sprite's fixed edges, in its own pixels.
struct SpriteBorder {
    qreal Left = 0, Bottom = 0, Right = 0, Top = 0;

    bool IsZero() const { return Left == 0 && Bottom == 0 && Right == 0 && Top == 0; }
};

/// A piece of a sliced sprite: where it is drawn, in the item's units, and what of the sprite it shows, in
/// fractions of the sprite's size. Both with y downwards.
struct SpriteSlice {
    QRectF Area;
    QRectF Source;

    bool operator==(const SpriteSlice&) const = default;
};

/// The pieces of a sprite whose middle keeps its width while its sides stretch to fill the rest. Only the band
/// between the top and bottom borders is drawn; a middle wider than the rectangle is drawn alone, overhanging it.
/// The left and right padding, the sprite's empty margins, are left out of the sides.
std::vector<SpriteSlice> HorizontalTriSlices(QSizeF rect, QSizeF sprite, SpriteBorder border, qreal multiplier,
                                             bool fillCenter, bool preserveAspect, SpriteBorder padding = {});

/// Whether the sprite's picture is at least `threshold` opaque at `point` of a rectangle of `rect`'s size, the
/// picture stretched over the whole rectangle and sampled between its pixels.
bool IsOpaqueEnough(const QImage& picture, QSizeF rect, QPointF point, qreal threshold);

/// Shipped art cut into pieces. The sprite is {address, width, height, borderLeft, borderBottom, borderRight,
/// borderTop}: the picture, the size in pixels that it is drawn for, and its fixed edges in those pixels. Without
/// an address it draws a plain rectangle in `color`; with a sprite it multiplies the sprite's colours by it.
class SlicedSprite : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantMap sprite READ sprite WRITE SetSprite NOTIFY spriteChanged)
    /// Drawn in place of `sprite` while it has an address.
    Q_PROPERTY(QVariantMap overrideSprite READ overrideSprite WRITE SetOverrideSprite NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    Q_PROPERTY(bool fillCenter MEMBER _fillCenter NOTIFY changed)
    /// More than 1 makes the edges thinner. Never below 0.01.
    Q_PROPERTY(
        qreal pixelsPerUnitMultiplier READ pixelsPerUnitMultiplier WRITE SetPixelsPerUnitMultiplier NOTIFY changed)

public:
    SlicedSprite();

    QVariantMap sprite() const { return _sprite; }
    void SetSprite(const QVariantMap& sprite);
    QVariantMap overrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(const QVariantMap& sprite);
    qreal pixelsPerUnitMultiplier() const { return _multiplier; }
    void SetPixelsPerUnitMultiplier(qreal multiplier);
    /// Sizes it to the active sprite's own size in units.
    Q_INVOKABLE void setNativeSize();

Q_SIGNALS:
    void spriteChanged();
    void changed();

protected:
    /// The sprite that is drawn: the override sprite while it has an address, else `sprite`.
    QVariantMap ActiveSprite() const;
    /// The active sprite drawn at the size it is drawn for, as `contains` samples it.
    const QImage& Picture() const { return _image; }
    virtual std::vector<SpriteSlice> Slices(QSizeF rect, QSizeF sprite, SpriteBorder border,
                                            qreal multiplier) const = 0;
    bool FillCenter() const { return _fillCenter; }
    /// The sprite's pixels in one unit of size and layout; a sprite's pixel is one unit.
    virtual qreal PixelsPerUnit() const { return 1; }
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    void UseActiveSprite();
    void UpdateImplicitSize();

    QVariantMap _sprite;
    QVariantMap _overrideSprite;
    QString _address;
    QSizeF _spriteSize;
    SpriteBorder _border;
    QColor _color = Qt::white;
    bool _fillCenter = true;
    qreal _multiplier = 1;
    /// Drawn on the main thread, turned into a texture while the scene graph syncs.
    QString _imageId;
    QImage _image;
    bool _imageChanged = false;
};

/// Keeps the middle of its sprite at its own width and stretches the two sides to fill the rest, as the crowns
/// over the name badges do. Its sprites have left and right borders only, and may carry `paddingLeft` and
/// `paddingRight`. As a `containmentMask` it lets a press through where its sprite is too clear.
class HorizontalTriSliceImage : public qd::SlicedSprite {
    Q_OBJECT
    QML_ELEMENT
    /// Widens the middle with the rectangle's height.
    Q_PROPERTY(bool preserveAspect MEMBER _preserveAspect NOTIFY changed)
    /// A press counts only where the sprite is at least this opaque; 0 takes every press.
    Q_PROPERTY(qreal alphaHitTestMinimumThreshold MEMBER _alphaHitTestMinimumThreshold NOTIFY changed)
    Q_PROPERTY(qreal eventAlphaThreshold READ eventAlphaThreshold WRITE SetEventAlphaThreshold NOTIFY changed)

public:
    qreal eventAlphaThreshold() const { return 1 - _alphaHitTestMinimumThreshold; }
    void SetEventAlphaThreshold(qreal threshold);
    bool contains(const QPointF& point) const override;

private:
    std::vector<SpriteSlice> Slices(QSizeF rect, QSizeF sprite, SpriteBorder border, qreal multiplier) const override;

    bool _preserveAspect = false;
    qreal _alphaHitTestMinimumThreshold = 0;
};

} // namespace qd
