/*
 * Draws a convex outline as nested rings of vertices, each a copy of the corners moved inwards by
 * its own inset. Bands of triangles join neighbouring rings and blend their colours, which softens
 * the edges, and a fan closes the innermost ring. Property changes just ask for an update; the
 * scene graph then calls updatePaintNode, which refills the same node.
 */
#include "platform/engine/kit/polygon.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <QVector2D>
#include <QVector4D>

namespace qd {
namespace {

constexpr float Feather = 0.9f;

QVector4D Premultiplied(const QColor& color) {
    // The vertex colour material expects premultiplied alpha.
    return QVector4D(color.redF(), color.greenF(), color.blueF(), 1) * color.alphaF();
}

/// The step that moves a corner one unit away from both of its edges.
QVector2D InwardStep(QVector2D before, QVector2D corner, QVector2D after) {
    // Points inwards for clockwise corners with y downwards: an edge (1, 0) gives (0, 1). An edge
    // without length gives a zero normal, so a doubled corner follows its other edge.
    const auto normal = [](QVector2D edge) { return QVector2D(-edge.y(), edge.x()).normalized(); };
    const QVector2D first = normal(corner - before);
    const QVector2D second = normal(after - corner);
    // At a right angle the step is simply the sum of both normals. The lower bound of 0.2 keeps a
    // very sharp corner from being thrown far off.
    return (first + second) / std::max(0.2f, 1 + QVector2D::dotProduct(first, second));
}

QSGGeometryNode* NewNode() {
    auto* const node = new QSGGeometryNode;
    node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
    node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

} // namespace

Polygon::Polygon() {
    setFlag(ItemHasContents);
    connect(this, &Polygon::changed, this, &QQuickItem::update);
    connect(this, &Polygon::colorChanged, this, &QQuickItem::update);
}

QSGNode* Polygon::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const int count = static_cast<int>(_points.size());
    if (count < 3 || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }

    // Rings of corners from the outside in: clear, the border twice, then the fill.
    const auto border = static_cast<float>(_borderWidth);
    // A border of 2 gives -0.45, 0.45, 1.55 and 2.45. The maximum keeps the third ring from lying
    // outside the second when the border is thinner than the feather.
    const std::array insets{-Feather / 2, Feather / 2, std::max(Feather, border) - Feather / 2, border + Feather / 2};
    const int rings = border > 0 ? 4 : 2;
    const QVector4D top = Premultiplied(_color);
    const QVector4D bottom = _bottomColor.isValid() ? Premultiplied(_bottomColor) : top;
    const auto corner = [&](int index) { return QVector2D(_points[(index + count) % count].toPointF()); };

    auto* const node = oldNode ? static_cast<QSGGeometryNode*>(oldNode) : NewNode();
    QSGGeometry& geometry = *node->geometry();
    // A square with a border takes 16 vertices and 3 * 4 * 6 + 2 * 3 = 78 indices.
    geometry.allocate(rings * count, (rings - 1) * count * 6 + (count - 2) * 3);
    auto* vertex = geometry.vertexDataAsColoredPoint2D();
    auto* index = geometry.indexDataAsUShort();
    const auto addTriangle = [&](int a, int b, int c) {
        for (const int number : {a, b, c}) *index++ = static_cast<quint16>(number);
    };

    for (int ring = 0; ring < rings; ++ring) {
        const int first = ring * count;
        const bool isFill = ring == rings - 1;
        for (int i = 0; i < count; ++i) {
            const QVector2D at = corner(i) + InwardStep(corner(i - 1), corner(i), corner(i + 1)) * insets[ring];
            const QVector4D fill = top + (bottom - top) * std::clamp(at.y() / static_cast<float>(height()), 0.f, 1.f);
            const QVector4D color = (ring == 0 ? QVector4D() : isFill ? fill : Premultiplied(_borderColor)) * 255;
            (vertex++)->set(at.x(), at.y(), qRound(color.x()), qRound(color.y()), qRound(color.z()), qRound(color.w()));

            const int next = (i + 1) % count;
            if (!isFill) {
                addTriangle(first + i, first + next, first + count + i);
                addTriangle(first + next, first + count + next, first + count + i);
            } else if (i > 0 && next > 0) {
                // A fan from the first corner, which fits convex shapes only; i runs from 1 to
                // count - 2, as many triangles as were allocated.
                addTriangle(first, first + i, first + next);
            }
        }
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace qd
