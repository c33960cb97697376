import QtQuick
import Quendrel.Platform

// A name on a plate that is as wide as the name.
SlantPanel {
    property alias name: label.text

    objectName: "nameBadge"
    width: label.implicitWidth + 16
    height: 18
    color: Theme.text
    bottomColor: "#cfd9f5"

    Label { id: label; anchors.centerIn: parent; size: 10; bold: true; color: Theme.darkText }
}
