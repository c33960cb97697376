import QtQuick
import Quendrel.Platform

// A line of the settings: what it is about, and either its button or the mark that it is done.
Rectangle {
    id: root

    property alias icon: icon.name
    property alias title: title.text
    property alias buttonText: button.text
    property bool done: false

    signal activated

    width: parent.width
    height: 42
    radius: 6
    color: Qt.alpha(Theme.night, 0.6)

    Icon { id: icon; x: 10; y: 11; size: 20; tint: Theme.mutedText }
    Label { id: title; x: 40; width: button.x - x; height: root.height; bold: true }

    TextButton {
        id: button

        objectName: "button"
        x: root.width - width - 6
        y: 4
        width: 118
        height: 36
        visible: !root.done
        color: Theme.blue
        onActivated: root.activated()
    }

    Row {
        objectName: "signedIn"
        anchors.centerIn: button
        visible: root.done
        spacing: 5

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "check"; size: 16; tint: Theme.green }
        Heading { text: Tr.text("settings/signedIn"); size: 18; color: Theme.green }
    }
}
