import QtQuick
import Quendrel.Platform
import Quendrel.Foundation
import Quendrel.Domain

// One player of a ranking. A press opens the profile unless `interactable` is off.
UIButton {
    id: root

    // A LeaderboardEntry
    property alias entry: presenter.entry
    property alias maxNameLength: presenter.maxNameLength
    property int listIndex
    // The local player's row
    property bool own: false
    // The address of the place's prize, if it has one
    property string reward
    // Rich text in place of the fans
    property string scoreText

    readonly property bool podium: listIndex >= 0 && listIndex < 3
    readonly property color medal: podium ? ["#f3c501", "#cdcdcd", "#edac6e"][listIndex] : "transparent"

    objectName: "leaderboardRow"
    implicitWidth: 343
    implicitHeight: 56
    pressedScale: 0.98
    onActivated: presenter.openProfile()

    LeaderboardRowPresenter {
        id: presenter

        maxNameLength: 25
    }

    Panel {
        objectName: "background"
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        cut: 9
        color: root.own ? "#0f62b8" : root.listIndex % 2 === 1 ? "black" : Theme.panel
        borderColor: root.medal
    }

    Polygon {
        objectName: "ribbon"
        visible: root.podium
        x: 12
        y: 2
        width: 28
        height: root.height - 12
        points: [Qt.point(0, 0), Qt.point(width, 0), Qt.point(width, height - 8), Qt.point(width / 2, height), Qt.point(0, height - 8)]
        color: Qt.lighter(root.medal, 1.15)
        bottomColor: Qt.darker(root.medal, 1.2)
    }

    Heading {
        objectName: "place"
        x: 6
        width: 40
        height: root.height - (root.podium ? 6 : 0)
        horizontalAlignment: Text.AlignHCenter
        color: root.podium ? Theme.darkText : Theme.text
        text: presenter.place
    }

    RemoteImage {
        id: avatar

        x: 50
        anchors.verticalCenter: parent.verticalCenter
        width: height * 0.88
        height: root.height - 12
        hexagonal: true
        url: presenter.avatarUrl
    }

    Label {
        objectName: "name"
        anchors { left: avatar.right; leftMargin: 10; right: trailing.left; rightMargin: 6 }
        height: root.height
        size: 13
        bold: true
        text: presenter.name
    }

    Row {
        id: trailing

        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 2

        Picture {
            objectName: "reward"
            visible: root.reward !== ""
            width: 30
            height: 36
            address: root.reward
        }

        Heading {
            objectName: "score"
            width: Math.max(72, implicitWidth)
            height: 36
            fontSizeMode: Text.FixedSize
            size: 20
            horizontalAlignment: Text.AlignRight
            rich: root.scoreText || presenter.fans
        }
    }
}
