import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Domain
import Quendrel.Platform

// A final place and its prize. The only way on is to claim it.
PopupFrame {
    id: root

    required property RewardDialogPresenter ticket
    property alias emblem: emblem.data
    property alias reward: row.reward

    closable: false
    accent: Theme.gold

    // The back key does nothing here; under the dialog it would quit the game.
    BackKeyPresenter { enabled: root.shown }

    Item {
        width: parent.width
        height: 140

        LightRays { anchors.centerIn: parent; width: 250; color: Theme.gold; opacity: 0.7 }
        Item { id: emblem; anchors.fill: parent }
    }
    LeaderboardRow {
        id: row

        width: parent.width
        interactable: false
        own: true
        entry: root.ticket.entry
        listIndex: root.ticket.position
        scoreText: root.ticket.scoreText
    }
    TextButton {
        objectName: "claim"
        width: parent.width
        text: Tr.text("rewards/claim")
        loading: root.ticket.redeeming
        onActivated: root.ticket.claim()
    }
}
