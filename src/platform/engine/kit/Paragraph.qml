import QtQuick
import Quendrel.Platform

// Centred running text; give it a width.
Label {
    color: Theme.mutedText
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    horizontalAlignment: Text.AlignHCenter
    lineHeight: 1.12
}
