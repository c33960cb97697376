/*
 * Collects drawing calls as SVG text and wraps them into a document at the end. Shapes are
 * appended in call order, so later ones lie on top. Gradients gather in a separate buffer, because
 * a shape refers to its gradient by id while the definitions go into their own section. Paths and
 * transforms are inserted unescaped and must be valid attribute text.
 */
#include "svg.h"

#include <cmath>
#include <fmt/format.h>

namespace qd::portraits {
namespace {

std::string Paint(std::string_view attribute, const QColor& color) {
    // The colour's name has the form #rrggbb without alpha, so opacity needs an attribute of its
    // own.
    auto paint = fmt::format(R"({}="{}")", attribute, color.name().toStdString());
    if (color.alpha() < 255) paint += fmt::format(R"( {}-opacity="{:.2f}")", attribute, color.alphaF());
    return paint;
}

std::string Stop(int offset, const QColor& color) {
    return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{:.2f}"/>)", offset,
                       color.name().toStdString(), color.alphaF());
}

} // namespace

// The result is always opaque, as the alpha of both colours is dropped. To get a translucent mix,
// apply Translucent afterwards.
QColor Mix(const QColor& from, const QColor& to, float amount) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), amount), std::lerp(from.greenF(), to.greenF(), amount),
                            std::lerp(from.blueF(), to.blueF(), amount));
}

QColor Translucent(QColor color, float alpha) {
    color.setAlphaF(alpha);
    return color;
}

void Svg::Fill(std::string_view path, const QColor& color) {
    _body += fmt::format("<path d=\"{}\" {}/>\n", path, Paint("fill", color));
}

void Svg::Shade(std::string_view path, const QColor& lit, const QColor& shaded) {
    // The running number keeps ids unique within a document. Gradient coordinates are fractions of
    // the shape's own box, so each shape is lit from its upper left, unless a surrounding
    // transform mirrors it.
    const int id = _gradientCount++;
    _gradients += fmt::format(R"(<linearGradient id="g{}" x1=".25" y1="0" x2=".75" y2="1">{}{}</linearGradient>)", id,
                              Stop(0, lit), Stop(1, shaded));
    _body += fmt::format("<path d=\"{}\" fill=\"url(#g{})\"/>\n", path, id);
}

void Svg::Stroke(std::string_view path, const QColor& color, float width) {
    // Without fill="none", SVG would fill the path in black.
    _body +=
        fmt::format("<path d=\"{}\" fill=\"none\" {} stroke-width=\"{}\"/>\n", path, Paint("stroke", color), width);
}

void Svg::Ellipse(float x, float y, float radiusX, float radiusY, const QColor& color) {
    _body += fmt::format("<ellipse cx=\"{:.1f}\" cy=\"{:.1f}\" rx=\"{:.1f}\" ry=\"{:.1f}\" {}/>\n", x, y, radiusX,
                         radiusY, Paint("fill", color));
}

void Svg::Transformed(std::string_view transform, const std::function<void()>& draw) {
    _body += fmt::format("<g transform=\"{}\">\n", transform);
    draw();
    _body += "</g>\n";
}

// The callback runs twice, so it must draw the same thing each time. A shape from x = 21 to 35
// appears again from -35 to -21.
void Svg::BothSides(const std::function<void()>& draw) {
    draw();
    Transformed("scale(-1 1)", draw);
}

std::string Svg::Document() const {
    // The shift by 100 puts x = 0 in the middle of the canvas, which the mirroring relies on.
    // Round caps and joins are inherited by every stroke. The raw string needs its own delimiter
    // because the text contains a parenthesis followed by a quote.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
<defs>{}</defs>
<g transform="translate(100 0)" stroke-linecap="round" stroke-linejoin="round">
{}</g>
</svg>
)svg",
                       _gradients, _body);
}

} // namespace qd::portraits
