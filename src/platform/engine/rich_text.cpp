/*
 * Walks the tags of a text in one pass, escaping the plain text between them and writing HTML for
 * each tag. The only state carried along is the font size in force, by which icons and letter
 * spacing are measured. Tags are translated one at a time without being paired up, so the nesting
 * of the output follows that of the input.
 */
#include "platform/engine/rich_text.h"

#include <QRegularExpression>

namespace qd {
namespace {

QString IconOfGlyph(QChar glyph) {
    switch (glyph.unicode()) {
    case '1': return "video";
    case '9': return "ball";
    case 'C': return "coin";
    case 'D': return "gem";
    case 'B':
    case 'E': return "energy";
    default: return "info";
    }
}

// The picture is asked for in pixels but laid out in units: a font size of 20 at 2 pixels per unit
// requests a height of 40 and shows it 20 by 20.
QString Image(const QString& icon, qreal fontSize, qreal pixelsPerUnit) {
    // Qt draws a picture that begins a line at the left edge, whatever the alignment; hence the sliver of a blank.
    return QString(R"(<span style="font-size:1px">&nbsp;</span>)"
                   R"(<img src="image://art/icons/%1?height=%2" width="%3" height="%3" style="vertical-align:middle">)")
        .arg(icon)
        .arg(qRound(fontSize * pixelsPerUnit))
        .arg(qRound(fontSize));
}

QString Span(const QString& style) {
    return QString(R"(<span style="%1">)").arg(style);
}

QString Escaped(const QString& text) {
    // Escaping has to come first, or the inserted `<br>` would be escaped too.
    return text.toHtmlEscaped().replace('\n', "<br>");
}

} // namespace

QString ToQtRichText(const QString& text, qreal fontSize, qreal pixelsPerUnit) {
    // Each alternative but the last captures a group that the chain below recognises it by. Bold
    // and italic tags capture none and are copied as they are. A tag that matches nothing, such as
    // `<u>`, counts as plain text and is escaped.
    static const QRegularExpression tags(
        R"re(<font="qdicons">(?<glyph>.)</font>|(?<sprite><sprite=0>))re"
        R"re(|<color=(?<color>#\w{6})>|<size=(?<size>[\d.]+)(?<percent>%?)>)re"
        R"re(|<cspace=(?<spacing>-?[\d.]+)em>|(?<end></(?:color|size|cspace)>)|</?[bi]>)re");
    QString html;
    qsizetype done = 0;
    qreal size = fontSize;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(text)) {
        html += Escaped(text.sliced(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        if (tag.hasCaptured(u"glyph")) {
            html += Image(IconOfGlyph(tag.captured("glyph").front()), size, pixelsPerUnit);
        } else if (tag.hasCaptured(u"sprite")) {
            html += Image("fans", size, pixelsPerUnit);
        } else if (tag.hasCaptured(u"color")) {
            html += Span("color:" + tag.captured("color"));
        } else if (tag.hasCaptured(u"size")) {
            // A size in percent is of the label's own.
            size = tag.captured("size").toDouble() * (tag.captured(u"percent").isEmpty() ? 1 : fontSize / 100);
            // With a label size of 30, `<size=50%>` gives 50 * 30 / 100 = 15, and `<size=50>`
            // gives 50.
            html += Span(QString("font-size:%1px").arg(qRound(size)));
        } else if (tag.hasCaptured(u"spacing")) {
            // Turns em into pixels by the size in force: 0.1em at size 20 is 2px.
            html += Span(QString("letter-spacing:%1px").arg(tag.captured("spacing").toDouble() * size));
        } else if (tag.hasCaptured(u"end")) {
            if (tag.captured() == "</size>") size = fontSize;
            // Colour, size and spacing each opened a span, so the same end tag closes any of them.
            html += "</span>";
        } else {
            html += tag.captured();
        }
    }
    return html + Escaped(text.sliced(done));
}

} // namespace qd
