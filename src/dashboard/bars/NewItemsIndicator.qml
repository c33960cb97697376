import QtQuick
import Quendrel.Platform

// A badge that shows while `count` is above 0; for one without a number, set `active`.
Rectangle {
    id: root

    property int count: 0
    property bool active: count > 0

    objectName: "badge"
    width: count > 0 ? Math.max(height, label.implicitWidth + 10) : height
    height: count > 0 ? 20 : 13
    radius: height / 2
    visible: active
    color: Theme.red
    border.color: Theme.text
    border.width: 1.5

    NumberAnimation on scale { running: root.active; from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }

    Label {
        id: label

        anchors.centerIn: parent
        text: root.count > 0 ? root.count : ""
        size: 11
        bold: true
    }
}
