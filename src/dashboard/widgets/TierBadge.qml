import QtQuick
import Quendrel.Platform

Hexagon {
    id: root

    property int tier

    width: 24
    height: 27
    color: Theme.night
    borderColor: Theme.lightBlue
    borderWidth: 1

    Heading { objectName: "tier"; anchors.centerIn: parent; text: Tr.text("T") + root.tier; size: 14 }
}
