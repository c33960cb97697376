#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>

#include "support/simulation.h"

class QQuickItem;

namespace qd {

class Stage;

/// A player in front of one window. Things on screen are named by their `objectName` or by the text they show
/// (whole, in any case); "popup > close" is a "close" inside a "popup". What waits or presses steps the simulation,
/// and throws, with a picture and a list of what is showing, when it cannot go on.
class Screen : public QObject, public Owner {
public:
    Screen(Simulation& simulation, Stage& stage);

    /// In paint order, the topmost last.
    std::vector<QQuickItem*> FindAll(const std::string& what) const;
    bool Shows(const std::string& what) const { return !FindAll(what).empty(); }
    /// Whether some text on screen contains this one.
    bool ShowsText(const std::string& part) const;
    bool IsDrawnOver(const std::string& upper, const std::string& lower) const;
    /// Whether something of the first name lies over something of the second: their rectangles meet.
    bool Covers(const std::string& upper, const std::string& lower) const;
    /// The texts inside the thing, joined by blanks.
    std::string TextOf(const std::string& what);

    QQuickItem& WaitFor(const std::string& what, Seconds limit = 30s);
    void WaitUntilGone(const std::string& what, Seconds limit = 30s);
    /// Waits until this very item has been destroyed, also where a new one of the same name takes its place at once.
    void WaitUntilEnded(const QQuickItem& item, Seconds limit = 30s);

    /// Whether a press would reach it now: showing, interactable and not covered.
    bool CanPress(const std::string& what) const { return FindPressable(what) != nullptr; }
    /// Waits until it can be pressed, then presses it with real pointer events.
    void Press(const std::string& what, Seconds limit = 30s);
    /// Presses whatever lies at a point of the canvas.
    void PressAt(QPointF point);
    /// Puts a finger down on it, and keeps it there until `Lift`. Steps no frame.
    void Hold(const std::string& what);
    void Lift();
    void Drag(QPointF from, QPointF to);
    /// Scrolls the list from its top until the thing can be pressed, or at least shows whole.
    void ScrollTo(const std::string& list, const std::string& what);
    void PressKey(Qt::Key key);
    void PressBack() { PressKey(Qt::Key_Escape); }
    void Type(const std::string& text);
    void Resize(int width, int height);

    /// The centres, on the canvas, of everything that a press would reach.
    std::vector<QPointF> PressablePoints() const;
    QPointF CentreOf(const QQuickItem& item) const;
    QRectF RectOf(const QQuickItem& item) const;
    /// A point given in the item's own units.
    QPointF PointOf(const QQuickItem& item, QPointF point) const;

    /// Lets entrances finish for `settle`, then writes build/screens/<name>.png.
    void Save(const std::string& name, Seconds settle = 0.5s);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* FindPressable(const std::string& what) const;
    QQuickItem& WaitUntilPressable(const std::string& what, Seconds limit);
    [[noreturn]] void Fail(const std::string& problem);

    Simulation& _simulation;
    Stage& _stage;
    /// Where a held finger is, in the window.
    QPoint _held;
};

} // namespace qd
