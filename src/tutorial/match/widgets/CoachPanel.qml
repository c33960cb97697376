import QtQuick
import Quendrel.Platform

// The coach and a few words of his, small enough to fit between the goal and the cards.
Rectangle {
    id: root

    property alias text: speech.text

    x: 10
    width: parent.width - 2 * x
    height: Math.max(80, speech.height + 24)
    radius: 16
    onTextChanged: textIn.restart()

    NumberAnimation { id: textIn; target: speech; property: "opacity"; from: 0; to: 1; duration: 350 }

    Picture {
        anchors.bottom: parent.bottom
        x: 6
        width: 92
        height: 92
        address: "portraits/narrator"
    }
    Paragraph {
        id: speech

        objectName: "speech"
        anchors.verticalCenter: parent.verticalCenter
        x: 102
        width: parent.width - x - 12
        horizontalAlignment: Text.AlignLeft
        size: 15
        lineHeight: 1
        color: Theme.darkText
    }
}
