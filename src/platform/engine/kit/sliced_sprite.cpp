/*
 * Draws an item as a plain coloured rectangle when its sprite has no address, else as textured
 * slices of a tinted picture. The sprite setters pick the active sprite, copy its measures and
 * emit `changed`, which renews the picture if needed and asks for a repaint. updatePaintNode later
 * turns this state into nodes, with the areas taken from Slices; for HorizontalTriSliceImage these
 * are a centred middle and two stretched sides. That class also lets the picture's alpha decide
 * which points count as hits.
 */
#include "platform/engine/kit/sliced_sprite.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGOpacityNode>
#include <QSGRectangleNode>
#include <QSGTextureMaterial>
#include <memory>

#include "platform/engine/art_provider.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

/// Sprites are drawn at this many pixels for each of their own, so that stretched sides stay sharp.
constexpr int Oversampling = 3;

/// The sprite's pieces under one texture, which it owns.
class SlicesNode : public QSGGeometryNode {
public:
    // No atlas is asked for, so source coordinates from 0 to 1 span the whole picture.
    SlicesNode(QQuickWindow& window, const QImage& image) : _texture(window.createTextureFromImage(image)) {
        _material.setTexture(_texture.get());
        _material.setFiltering(QSGTexture::Linear);
        // Material and geometry are members, so the node's ownership flags stay unset; with them
        // it would delete both itself.
        setMaterial(&_material);
        setGeometry(&_geometry);
        _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    }

    void SetSlices(const std::vector<SpriteSlice>& slices) {
        _geometry.allocate(static_cast<int>(slices.size() * 6));
        QSGGeometry::TexturedPoint2D* vertex = _geometry.vertexDataAsTexturedPoint2D();
        for (const SpriteSlice& slice : slices) {
            const QRectF& a = slice.Area;
            const QRectF& s = slice.Source;
            const auto corner = [&](qreal fx, qreal fy) {
                (vertex++)->set(float(a.x() + fx * a.width()), float(a.y() + fy * a.height()),
                                float(s.x() + fx * s.width()), float(s.y() + fy * s.height()));
            };
            // Two triangles without indices, so two opposite corners are given twice; the six
            // calls must match the six vertices allocated for each slice.
            corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 1), corner(1, 0), corner(0, 0);
        }
        markDirty(DirtyGeometry | DirtyMaterial);
    }

private:
    std::unique_ptr<QSGTexture> _texture;
    QSGTextureMaterial _material;
    QSGGeometry _geometry{QSGGeometry::defaultAttributes_TexturedPoint2D(), 0};
};

} // namespace

// Cuts one row of up to three columns, without the top and bottom borders. With a multiplier of 1
// and no padding, a sprite 100 wide with side borders of 40 has a middle of 20; in a rectangle 300
// wide the columns meet at 0, 140, 160 and 300, and in the sprite at 0, 0.4, 0.6 and 1.
std::vector<SpriteSlice> HorizontalTriSlices(QSizeF rect, QSizeF sprite, SpriteBorder border, qreal multiplier,
                                             bool fillCenter, bool preserveAspect, SpriteBorder padding) {
    const qreal width = rect.width(), height = rect.height();
    // The top and bottom borders, in units, shrunk together when the rectangle is lower than both.
    qreal top = border.Top / multiplier, bottom = border.Bottom / multiplier;
    // Borders of 30 and 10 in a height of 20 become 15 and 5, so the row's height does not turn
    // negative.
    if (const qreal sum = top + bottom; sum != 0 && height < sum) top *= height / sum, bottom *= height / sum;

    qreal middle = (sprite.width() - border.Left - border.Right) * multiplier;
    if (preserveAspect) middle *= height / sprite.height();
    const std::array<qreal, 4> xs{padding.Left / multiplier, width / 2 - middle / 2, width / 2 + middle / 2,
                                  width - padding.Right / multiplier};
    const std::array<qreal, 4> us{padding.Left / sprite.width(), border.Left / sprite.width(),
                                  1 - border.Right / sprite.width(), 1 - padding.Right / sprite.width()};
    const qreal vTop = border.Top / sprite.height(), vBottom = 1 - border.Bottom / sprite.height();

    std::vector<SpriteSlice> slices;
    const auto add = [&](std::size_t column) {
        slices.push_back({QRectF(QPointF(xs[column], top), QPointF(xs[column + 1], height - bottom)),
                          QRectF(QPointF(us[column], vTop), QPointF(us[column + 1], vBottom))});
    };
    // A middle at least as wide as the rectangle leaves no room for the sides; it then reaches
    // past both ends equally.
    if (middle < width) add(0);
    if (fillCenter) add(1);
    if (middle < width) add(2);
    return slices;
}

// Blends the alpha of the four nearest pixels. With 4 pixels across a width of 8, x = 4 lands on
// 1.5, half of pixel 1 and half of pixel 2. `rect` must not be empty, as its size is a divisor.
bool IsOpaqueEnough(const QImage& picture, QSizeF rect, QPointF point, qreal threshold) {
    // Pixel centres sit at half pixels; outside the picture its edge pixels stand.
    const qreal x = std::clamp(point.x() * picture.width() / rect.width() - 0.5, 0.0, picture.width() - 1.0);
    const qreal y = std::clamp(point.y() * picture.height() / rect.height() - 0.5, 0.0, picture.height() - 1.0);
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, picture.width() - 1), y1 = std::min(y0 + 1, picture.height() - 1);
    const auto alpha = [&](int px, int py) { return qAlpha(picture.pixel(px, py)) / 255.0; };
    const qreal fx = x - x0, fy = y - y0;
    const qreal top = alpha(x0, y0) * (1 - fx) + alpha(x1, y0) * fx;
    const qreal bottom = alpha(x0, y1) * (1 - fx) + alpha(x1, y1) * fx;
    return top * (1 - fy) + bottom * fy >= threshold;
}

SlicedSprite::SlicedSprite() {
    setFlag(ItemHasContents);
    connect(this, &SlicedSprite::changed, this, &QQuickItem::update);
    connect(this, &SlicedSprite::spriteChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    // The tint is drawn into the sprite's picture; its alpha goes to the node's opacity.
    connect(this, &SlicedSprite::changed, this, [this] {
        // The last picture and its id are kept, so the same art is not loaded again when it comes
        // back.
        if (_address.isEmpty()) return;
        const QString id = QStringLiteral("%1?width=%2&height=%3&tint=%4")
                               .arg(_address)
                               .arg(qCeil(_spriteSize.width() * Oversampling))
                               .arg(qCeil(_spriteSize.height() * Oversampling))
                               .arg(_color.name(QColor::HexRgb).mid(1));
        // The id holds all that shapes the picture, so a new border, multiplier or alpha does not
        // load it again.
        if (id == _imageId) return;
        _imageId = id;
        QSize size;
        _image = ArtProvider().requestImage(id, &size, {});
        _imageChanged = true;
        if (_image.isNull()) Console::Write(LogType::Error, "Missing art: " + _address.toStdString());
    });
}

void SlicedSprite::SetSprite(const QVariantMap& sprite) {
    if (sprite == _sprite) return;
    _sprite = sprite;
    UseActiveSprite();
    Q_EMIT spriteChanged();
}

void SlicedSprite::SetOverrideSprite(const QVariantMap& sprite) {
    if (sprite == _overrideSprite) return;
    _overrideSprite = sprite;
    UseActiveSprite();
}

QVariantMap SlicedSprite::ActiveSprite() const {
    // An override counts only with an address, so setting an empty map takes it away.
    return _overrideSprite.value("address").toString().isEmpty() ? _sprite : _overrideSprite;
}

void SlicedSprite::UseActiveSprite() {
    const QVariantMap sprite = ActiveSprite();
    _address = sprite.value("address").toString();
    _spriteSize = {sprite.value("width").toReal(), sprite.value("height").toReal()};
    // Filled by position: left, bottom, right, top. Absent keys read as 0.
    _border = {sprite.value("borderLeft").toReal(), sprite.value("borderBottom").toReal(),
               sprite.value("borderRight").toReal(), sprite.value("borderTop").toReal()};
    UpdateImplicitSize();
    Q_EMIT changed();
}

void SlicedSprite::UpdateImplicitSize() {
    // What a layout gives it unless told otherwise: just room for its fixed edges.
    setImplicitSize((_border.Left + _border.Right) / PixelsPerUnit(), (_border.Bottom + _border.Top) / PixelsPerUnit());
}

void SlicedSprite::setNativeSize() {
    if (_address.isEmpty()) return;
    setSize(_spriteSize / PixelsPerUnit());
}

void SlicedSprite::SetPixelsPerUnitMultiplier(qreal multiplier) {
    // The slices divide by the multiplier, so it must stay above 0. Clamping before the comparison
    // makes a repeated 0 count as no change.
    multiplier = std::max(multiplier, 0.01);
    if (multiplier == _multiplier) return;
    _multiplier = multiplier;
    UpdateImplicitSize();
    Q_EMIT changed();
}

// Keeps one opacity node as the root and swaps its single child as the address comes and goes.
QSGNode* SlicedSprite::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* const root = oldNode ? static_cast<QSGOpacityNode*>(oldNode) : new QSGOpacityNode;
    // A plain rectangle carries the alpha in its own colour, so here it would count twice.
    root->setOpacity(_address.isEmpty() ? 1 : _color.alphaF());
    QSGNode* const content = root->firstChild();
    const bool plain = _address.isEmpty();

    if (plain) {
        auto* rectangle = dynamic_cast<QSGRectangleNode*>(content);
        if (!rectangle) {
            // Deleting a node also takes it out of its parent.
            delete content;
            rectangle = window()->createRectangleNode();
            root->appendChildNode(rectangle);
        }
        rectangle->setRect(boundingRect());
        rectangle->setColor(_color);
        return root;
    }

    auto* slices = dynamic_cast<SlicesNode*>(content);
    // The texture is made from one picture, so a new picture needs a new node. With no picture the
    // root stays empty and nothing is drawn.
    if (!slices || _imageChanged) {
        delete content;
        slices = nullptr;
        if (!_image.isNull()) root->appendChildNode(slices = new SlicesNode(*window(), _image));
        _imageChanged = false;
    }
    if (slices && _border.IsZero()) Console::Write(LogType::Error, "Sprite must have a border");
    // A sprite without a border gets an empty list, which also clears the slices drawn before.
    if (slices)
        slices->SetSlices(_border.IsZero() ? std::vector<SpriteSlice>{}
                                           : Slices(size(), _spriteSize, _border, _multiplier));
    return root;
}

void HorizontalTriSliceImage::SetEventAlphaThreshold(qreal threshold) {
    // Stored the other way round: 0.25 makes `contains` ask for an alpha of 0.75, and 1 switches
    // the test off.
    _alphaHitTestMinimumThreshold = 1 - threshold;
    Q_EMIT changed();
}

bool HorizontalTriSliceImage::contains(const QPointF& point) const {
    if (_alphaHitTestMinimumThreshold <= 0) return true;
    if (_alphaHitTestMinimumThreshold > 1) return false;
    if (ActiveSprite().value("address").toString().isEmpty()) return true;
    // Must come before IsOpaqueEnough, which divides by the size.
    if (width() <= 0 || height() <= 0) return false;
    if (Picture().isNull()) {
        Console::Write(LogType::Error,
                       "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture "
                       "cannot be read. Its picture is missing. Also make sure to disable sprite "
                       "packing for this sprite.");
        // With no picture to ask, the item still takes the point, so missing art does not make it
        // dead to input.
        return true;
    }
    return IsOpaqueEnough(Picture(), size(), point, _alphaHitTestMinimumThreshold);
}

std::vector<SpriteSlice> HorizontalTriSliceImage::Slices(QSizeF rect, QSizeF sprite, SpriteBorder border,
                                                         qreal multiplier) const {
    // Padding is read afresh from the active sprite; the horizontal slices use just its left and
    // right.
    const QVariantMap active = ActiveSprite();
    const SpriteBorder padding{.Left = active.value("paddingLeft").toReal(),
                               .Right = active.value("paddingRight").toReal()};
    return HorizontalTriSlices(rect, sprite, border, multiplier, FillCenter(), _preserveAspect, padding);
}

} // namespace qd
