import QtQuick
import Quendrel.Platform

// `text` is always shown as it is. For the game's own tags (icons, colour, size) set `rich` in its place.
Text {
    property string rich
    property int size: 14
    property bool bold: false

    text: rich ? Host.richText(rich, size) : ""
    textFormat: rich ? Text.RichText : Text.PlainText
    color: Theme.text
    font.family: Theme.textFont
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Medium
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
