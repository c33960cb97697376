import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// One volume: a button that mutes, a name and a slider.
Item {
    id: root

    property alias group: presenter.group
    property alias title: title.text
    property alias icon: speaker.icon
    readonly property bool muted: presenter.volume === 0

    objectName: group + "Volume"
    implicitHeight: 44

    SoundControlPresenter { id: presenter }

    IconButton {
        id: speaker

        objectName: "speaker"
        anchors.verticalCenter: parent.verticalCenter
        icon: "speaker"
        tint: root.muted ? Theme.red : Theme.text
        onActivated: presenter.toggle()

        UISoundPlayer { soundEffect: "button" }
    }
    Heading {
        id: title

        anchors.verticalCenter: parent.verticalCenter
        x: 48
        width: 70
        size: 20
        color: root.muted ? Theme.mutedText : Theme.text
    }
    MouseArea {
        objectName: "slider"
        anchors.fill: parent
        anchors.leftMargin: 120
        cursorShape: Qt.PointingHandCursor
        preventStealing: true
        onPressed: mouse => presenter.setVolume((mouse.x - track.x) / track.width)
        onPositionChanged: mouse => presenter.setVolume((mouse.x - track.x) / track.width)

        ProgressBar {
            id: track

            anchors.centerIn: parent
            width: parent.width - 20
            height: 10
            value: presenter.volume
        }
        Hexagon {
            anchors.verticalCenter: parent.verticalCenter
            x: track.x + track.width * presenter.volume - width / 2
            width: 20
            height: 23
            visible: !root.muted
            color: Theme.text
            bottomColor: Theme.mutedText
        }
    }
}
