import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

UIButton {
    id: root

    property alias buttonText: button.rich
    property alias winText: win.rich
    property bool loading: false
    readonly property color leagueColor: Display.leagueColor(player.league)
    // By league number
    readonly property var leagueImages: ["dashboard/duel_talent", "dashboard/duel_pro", "dashboard/duel_hero", "dashboard/duel_world_class",
        "dashboard/duel_legend", "dashboard/duel_academy"]

    objectName: "playDuel"
    pressedScale: 0.975
    pressDuration: Theme.tilePress

    PlayerLeaguePresenter { id: player }

    Panel {
        anchors.fill: parent
        cut: 20
        color: Theme.ground
        bottomColor: Qt.darker(root.leagueColor, 2.4)
        borderColor: root.leagueColor
        borderWidth: 1.5
    }
    // The grass under the picture's goal line, at any size of the tile
    Rectangle {
        anchors.bottom: bottomPanel.top
        x: 1.5
        width: parent.width - 3
        height: goal.height * 62 / 240
        gradient: Gradient {
            GradientStop { position: 0; color: "#159066" }
            GradientStop { position: 1; color: "#083a36" }
        }
    }
    Picture {
        id: goal

        objectName: "duelPicture"
        anchors.bottom: bottomPanel.top
        width: parent.width
        height: Math.min(240, bottomPanel.y - 76)
        address: root.leagueImages[player.leagueNumber]
    }
    LeagueIcon {
        anchors.right: parent.right
        anchors.margins: 14
        y: 12
        width: 68
        height: 80
        league: player.league
        tier: player.tier
        showTier: true
    }
    Column {
        x: 18
        y: 12
        width: parent.width - 112

        Heading { width: parent.width; text: Tr.text("play/duel"); size: 36; color: bottomPanel.color }
        Paragraph {
            width: parent.width
            text: Tr.text("play/duelText")
            size: 12
            horizontalAlignment: Text.AlignLeft
        }
    }
    Polygon {
        id: bottomPanel

        anchors.bottom: parent.bottom
        width: parent.width
        height: 56
        points: [Qt.point(0, 0), Qt.point(width, 0), Qt.point(width, height - 20), Qt.point(width - 20, height), Qt.point(0, height)]
        color: root.leagueColor
        bottomColor: Qt.darker(root.leagueColor, 2.1)
        borderColor: root.leagueColor
        borderWidth: 1.5

        Heading {
            id: button

            anchors.centerIn: parent
            visible: !root.loading
            size: 32
            style: Text.Raised
            styleColor: Qt.darker(root.leagueColor, 3)
        }
        Spinner { anchors.centerIn: parent; visible: root.loading; size: 36; color: Theme.text }
    }
    SlantPanel {
        anchors.bottom: bottomPanel.top
        anchors.bottomMargin: Theme.gap
        x: 1
        width: win.width + 30
        height: 28
        leftSlant: 0
        color: Qt.alpha(Theme.night, 0.8)

        Heading { id: win; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 20 }
    }
}
