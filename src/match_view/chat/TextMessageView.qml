import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// One line of the text chat, as a bubble or in the history.
Panel {
    id: root

    required property var item
    property real maxWidth

    width: Math.min(maxWidth, Math.max(name.implicitWidth, message.implicitWidth) + message.x + 12)
    height: message.y + message.height + 5
    cut: 7
    color: item.own ? "#0f62b8" : Theme.raised

    RemoteImage { x: 6; y: 4; width: 25; height: 28; hexagonal: true; url: root.item.avatarUrl }
    Label { id: name; x: 38; y: 3; width: root.maxWidth - x - 12; size: 10; bold: true; color: Theme.lightBlue; text: root.item.name }
    Label {
        id: message

        x: 38
        y: 15
        width: name.width
        size: 13
        wrapMode: Text.Wrap
        maximumLineCount: 3
        text: root.item.message
    }
}
