#pragma once

#include <QColor>
#include <functional>
#include <string>
#include <string_view>

namespace qd::portraits {

/// The colour that lies `amount` (0 to 1) of the way from one colour to another.
QColor Mix(const QColor& from, const QColor& to, float amount);
QColor Translucent(QColor color, float alpha);

/// Writes a square picture in the subset of SVG that Qt draws.
/// The canvas is 200 units wide and x = 0 is its middle, so that one half of a figure can be mirrored.
class Svg {
public:
    void Fill(std::string_view path, const QColor& color);
    /// Fills with a gradient from the shape's upper left, where the light comes from, to its lower right.
    void Shade(std::string_view path, const QColor& lit, const QColor& shaded);
    void Stroke(std::string_view path, const QColor& color, float width);
    void Ellipse(float x, float y, float radiusX, float radiusY, const QColor& color);
    void Circle(float x, float y, float radius, const QColor& color) { Ellipse(x, y, radius, radius, color); }

    void Transformed(std::string_view transform, const std::function<void()>& draw);
    /// Draws as given and once more mirrored.
    void BothSides(const std::function<void()>& draw);

    std::string Document() const;

private:
    std::string _gradients;
    std::string _body;
    int _gradientCount = 0;
};

} // namespace qd::portraits
