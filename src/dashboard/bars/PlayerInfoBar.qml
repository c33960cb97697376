import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

Item {
    objectName: "infoBar"
    width: parent.width
    height: DashboardLayout.infoBar

    PlayerInfoBarPresenter { id: presenter }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.85) }
            GradientStop { position: 0.7; color: Qt.alpha(Theme.night, 0.6) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
        }
    }
    UIButton {
        objectName: "profile"
        x: 12
        y: 8
        width: presenter.linked ? 190 : 304
        height: 52
        pressedScale: 0.98
        onActivated: presenter.openProfile()

        RemoteImage {
            width: 46
            height: 52
            url: presenter.avatarUrl
            logger: "PlayerInfoBarPresenter"
            hexagonal: true
            borderColor: Theme.lightBlue
        }
        Heading {
            objectName: "playerName"
            x: 60
            width: 132
            height: 26
            text: presenter.playerName
            size: 22
        }
        SlantPanel {
            x: 76
            y: 31
            width: 114
            height: 16
            color: Theme.night
            borderColor: Theme.line
            borderWidth: 1

            Label { objectName: "xp"; anchors.centerIn: parent; rich: presenter.xpText; size: 10; bold: true }
        }
        Hexagon {
            x: 59
            y: 25
            width: 25
            height: 28
            color: Theme.lightBlue
            bottomColor: Theme.player
            borderColor: Theme.text
            borderWidth: 1.5

            Heading {
                objectName: "level"
                anchors.fill: parent
                anchors.margins: 3
                text: presenter.level
                size: 17
                horizontalAlignment: Text.AlignHCenter
            }
        }
        SlantPanel {
            objectName: "linkReward"
            anchors.right: parent.right
            y: 7
            width: 102
            height: 38
            visible: !presenter.linked
            color: Theme.raised
            bottomColor: Theme.panel
            borderColor: Theme.gold
            borderWidth: 1

            Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; name: "gift"; size: 18; tint: Theme.yellow }
            Paragraph {
                x: 31
                width: 65
                height: parent.height
                text: Tr.text("dashboard/linkReward")
                size: 9
                color: Theme.text
                lineHeight: 1
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
    IconButton {
        objectName: "settings"
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 14
        icon: "settings"
        onActivated: presenter.openSettings()
    }
}
