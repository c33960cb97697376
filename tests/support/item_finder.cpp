/*
 * Searches a live Qt Quick item tree for what is showing and what a press would hit. One walk goes
 * down from the root and lists the visible items; name, text and order queries all filter or
 * compare that list. A second walk goes from the topmost child back and finds the item that takes
 * a press at a point. Nothing is cached, so each query reflects the tree at the time of the call,
 * and the root must already be in a window.
 */
#include "support/item_finder.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocumentFragment>
#include <private/qquickitem_p.h>

namespace qd::items {
namespace {

using Items = std::vector<QQuickItem*>;

QRectF SceneRect(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

/// The items that can be seen within `area`, in paint order.
void Collect(QQuickItem& item, QRectF area, qreal opacity, Items& found) {
    // Opacity multiplies down the tree: 0.2 inside 0.2 gives 0.04, under the limit, and the whole
    // subtree is dropped.
    opacity *= item.opacity();
    if (!item.isVisible() || opacity < 0.05) return;
    if (SceneRect(item).intersects(area)) found.push_back(&item);
    // Narrowed only after the item's own test, since clipping affects descendants; `area` is a
    // copy, so siblings keep theirs.
    if (item.clip()) area &= SceneRect(item);
    for (QQuickItem* child : QQuickItemPrivate::get(&item)->paintOrderChildItems())
        Collect(*child, area, opacity, found);
}

Items Showing(QQuickItem& root) {
    Items found;
    Collect(root, root.window()->contentItem()->boundingRect(), 1, found);
    return found;
}

QString TextShownBy(const QQuickItem& item) {
    if (!item.inherits("QQuickText") && !item.inherits("QQuickTextInput")) return {};
    QString text = item.property("text").toString();
    // Markup is turned into plain text first, so a name is compared with the words and not with
    // the tags.
    if (item.property("textFormat").toInt() == Qt::RichText) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.remove(QChar::ObjectReplacementCharacter).simplified();
}

bool Matches(const QQuickItem& item, const QString& name) {
    return item.objectName() == name || TextShownBy(item).compare(name, Qt::CaseInsensitive) == 0;
}

bool TakesPresses(const QQuickItem& item) {
    if (item.inherits("QQuickMouseArea")) return item.property("enabled").toBool();
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

QQuickItem* ReceiverAt(QQuickItem& item, QPointF scenePoint) {
    const bool isInside = item.contains(item.mapFromScene(scenePoint));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside)) return nullptr;
    const auto children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
    // Last painted is topmost, so the reverse order finds the covering item first. Children are
    // tried even when the point is outside a parent that doesn't clip, as they may stick out of
    // it.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* const receiver = ReceiverAt(**child, scenePoint)) return receiver;
    return isInside && TakesPresses(item) ? &item : nullptr;
}

bool IsReachable(QQuickItem& canvas, const QQuickItem& item) {
    const QQuickItem* const receiver = ReceiverAt(canvas, SceneRect(item).center());
    // An item without an `interactable` property gives an invalid QVariant, which differs from
    // false, so only an explicit false rules it out.
    if (!receiver || !item.isEnabled() || receiver->property("interactable") == QVariant(false)) return false;
    // The receiver may be a mouse area within the named item, or one that encloses a named label.
    return receiver == &item || receiver->isAncestorOf(&item) || item.isAncestorOf(receiver);
}

} // namespace

Items FindAll(QQuickItem& canvas, const std::string& what) {
    const QStringList path = QString::fromStdString(what).split(" > ");
    Items found = Showing(canvas);
    std::erase_if(found, [&](const QQuickItem* item) {
        if (!Matches(*item, path.last())) return true;
        // For "popup > close" the item matches "close", then the climb looks for "popup" by
        // `objectName` alone, passing over other ancestors. The path holds once all its names are
        // used up.
        auto wanted = std::next(path.rbegin());
        for (item = item->parentItem(); item && wanted != path.rend(); item = item->parentItem())
            if (item->objectName() == *wanted) ++wanted;
        return wanted != path.rend();
    });
    return found;
}

QQuickItem* FindPressable(QQuickItem& canvas, const std::string& what) {
    for (QQuickItem* item : FindAll(canvas, what))
        if (IsReachable(canvas, *item)) return item;
    return nullptr;
}

QStringList TextsIn(QQuickItem& root) {
    QStringList texts;
    for (const QQuickItem* item : Showing(root))
        if (const QString text = TextShownBy(*item); !text.isEmpty()) texts << text;
    return texts;
}

std::vector<QPointF> PressablePoints(QQuickItem& canvas) {
    std::vector<QPointF> points;
    for (QQuickItem* item : Showing(canvas))
        if (TakesPresses(*item) && ReceiverAt(canvas, SceneRect(*item).center()) == item)
            points.push_back(SceneCentreOf(*item));
    return points;
}

QPointF SceneCentreOf(const QQuickItem& item) {
    return SceneRect(item).center();
}

bool IsDrawnOver(QQuickItem& canvas, const std::string& upper, const std::string& lower) {
    const Items shown = Showing(canvas);
    const Items uppers = FindAll(canvas, upper);
    const Items lowers = FindAll(canvas, lower);
    if (uppers.empty() || lowers.empty()) return false;
    // Both positions are in the same list, so a later iterator means painted later. The topmost
    // `upper` is compared with the lowest `lower`, so one such pair is enough.
    return std::ranges::find(shown, uppers.back()) > std::ranges::find(shown, lowers.front());
}

} // namespace qd::items
