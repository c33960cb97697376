import QtQuick
import Quendrel.Platform

// Three lines over a slanted gradient.
SlantPanel {
    id: root

    property alias topText: top.text
    property alias centerText: center.rich
    property alias bottomText: bottom.text
    property color backgroundGradientColor: "black"

    width: 170
    height: 124
    color: Qt.alpha(backgroundGradientColor, 0.92)
    bottomColor: Qt.darker(color, 3)
    borderColor: Qt.lighter(backgroundGradientColor)
    borderWidth: 1

    Heading { id: top; anchors.horizontalCenter: parent.horizontalCenter; anchors.horizontalCenterOffset: 7; y: 8; size: 22 }
    Heading { id: center; anchors.centerIn: parent; size: 56 }
    Heading { id: bottom; anchors.horizontalCenter: parent.horizontalCenter; anchors.horizontalCenterOffset: -7; y: 92; size: 22 }
}
