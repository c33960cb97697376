#pragma once

#include <QPointF>
#include <QStringList>
#include <string>
#include <vector>

class QQuickItem;

/// What a player sees on a canvas: things named by their `objectName` or by the text they show (whole, in any case);
/// "popup > close" is a "close" inside a "popup". For journeys and for the benchmark alike.
namespace qd::items {

/// In paint order, the topmost last.
std::vector<QQuickItem*> FindAll(QQuickItem& canvas, const std::string& what);
/// The first of them that a press would reach now: showing, interactable and not covered.
QQuickItem* FindPressable(QQuickItem& canvas, const std::string& what);
/// The texts showing inside the item.
QStringList TextsIn(QQuickItem& root);
/// The centres, in the window, of everything that a press would reach.
std::vector<QPointF> PressablePoints(QQuickItem& canvas);
QPointF SceneCentreOf(const QQuickItem& item);
/// Whether something named `upper` is painted after something named `lower`, both showing.
bool IsDrawnOver(QQuickItem& canvas, const std::string& upper, const std::string& lower);

} // namespace qd::items
