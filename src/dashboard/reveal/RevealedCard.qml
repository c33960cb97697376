import QtQuick
import Quendrel.Dashboard
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Platform

// A card that the player has just got, with the number of copies. Give it a width; the hints hang below it.
Item {
    id: root

    // A GameCardModelPtr
    property var card
    property int count: 1
    property bool countShown: true
    // How the count reads: the reveal puts a multiplication sign before it, the level-up page a letter x.
    property string countFormat: "×%1"
    readonly property alias rarity: tile.rarity
    readonly property alias faceHeight: tile.faceHeight

    function playProgressAnimation() {
        tile.playProgressAnimation();
    }

    function flash(color) {
        topImage.tint = Qt.lighter(color, 1.5);
        fade.restart();
    }

    implicitHeight: tile.implicitHeight

    RevealedCardPresenter { id: presenter; card: root.card }
    GameCardTile { id: tile; width: root.width; card: root.card; enabled: false }

    Picture {
        id: topImage

        width: root.width
        height: tile.faceHeight
        opacity: 0
        address: "effects/card_flash"

        NumberAnimation { id: fade; target: topImage; property: "opacity"; from: 1; to: 0; duration: 550; easing.type: Easing.InQuad }
    }

    SlantPanel {
        objectName: "count"
        x: root.width - width * 0.8
        y: tile.faceHeight * 0.5
        width: countText.implicitWidth + height * 0.6
        height: Math.max(22, root.width * 0.22)
        visible: scale > 0
        scale: root.countShown ? 1 : 0
        color: Theme.yellow
        bottomColor: Theme.orange

        Behavior on scale {
            NumberAnimation { duration: 320; easing.type: Easing.OutBack; easing.overshoot: 4 }
        }

        Heading { id: countText; anchors.centerIn: parent; text: root.countFormat.arg(root.count); size: parent.height * 0.85; color: Theme.darkText }
    }

    Column {
        anchors.top: parent.bottom
        anchors.topMargin: 8
        spacing: 4

        Heading {
            objectName: "upgradeReady"
            width: root.width
            visible: presenter.upgradeReady
            text: Tr.text("reveal/upgradeReady")
            color: Theme.green
            style: Text.Outline
            styleColor: Theme.night
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            objectName: "inTeam"
            x: (root.width - width) / 2
            visible: presenter.teamLeague !== ""
            spacing: 6

            LeagueIcon { width: 24; league: presenter.teamLeague }
            Label { height: 24; text: Tr.text("reveal/inTeam"); bold: true }
        }
    }
}
