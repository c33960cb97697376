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
std::vector<SpriteSlice> HorizontalTriSlices(QSizeF rect, QSizeF sprite, SpriteBorder border, qreal multiplier,
                                             bool fillCenter, bool preserveAspect);

/// Shipped art cut into pieces. The sprite is {address, width, height, borderLeft, borderBottom, borderRight,
/// borderTop}: the picture, the size in pixels that it is drawn for, and its fixed edges in those pixels. Without
/// an address it draws a plain rectangle in `color`; with a sprite it multiplies the sprite's colours by it.
class SlicedSprite : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantMap sprite READ sprite WRITE SetSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    Q_PROPERTY(bool fillCenter MEMBER _fillCenter NOTIFY changed)
    /// More than 1 makes the edges thinner. Never below 0.01.
    Q_PROPERTY(
        qreal pixelsPerUnitMultiplier READ pixelsPerUnitMultiplier WRITE SetPixelsPerUnitMultiplier NOTIFY changed)

public:
    SlicedSprite();

    QVariantMap sprite() const { return _sprite; }
    void SetSprite(const QVariantMap& sprite);
    qreal pixelsPerUnitMultiplier() const { return _multiplier; }
    void SetPixelsPerUnitMultiplier(qreal multiplier);

Q_SIGNALS:
    void spriteChanged();
    void changed();

protected:
    /// The sprite that is drawn: `sprite`, unless a kind of sprite puts another in its place.
    virtual QVariantMap ActiveSprite() const { return _sprite; }
    /// Takes up the active sprite anew, once it has changed.
    void UseActiveSprite();
    virtual std::vector<SpriteSlice> Slices(QSizeF rect, QSizeF sprite, SpriteBorder border,
                                            qreal multiplier) const = 0;
    bool FillCenter() const { return _fillCenter; }
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QVariantMap _sprite;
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
/// over the name badges do. Its sprites have left and right borders only.
class HorizontalTriSliceImage : public qd::SlicedSprite {
    Q_OBJECT
    QML_ELEMENT
    /// Widens the middle with the rectangle's height.
    Q_PROPERTY(bool preserveAspect MEMBER _preserveAspect NOTIFY changed)

private:
    std::vector<SpriteSlice> Slices(QSizeF rect, QSizeF sprite, SpriteBorder border, qreal multiplier) const override {
        return HorizontalTriSlices(rect, sprite, border, multiplier, FillCenter(), _preserveAspect);
    }

    bool _preserveAspect = false;
};

} // namespace qd
