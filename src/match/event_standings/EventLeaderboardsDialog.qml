import QtQuick
import Quendrel.Domain
import Quendrel.Match
import Quendrel.Platform

// The best strikers, and under them the player's own row.
EventDialog {
    id: root

    objectName: "eventLeaderboardsDialog"
    shown: presenter.active
    title: Tr.text("event/standings")

    EventLeaderboardsDialogPresenter { id: presenter; onReloaded: list.positionViewAtBeginning() }

    component Standing: LeaderboardRow {
        required property var item

        height: 38
        interactable: false
        maxNameLength: 20
        entry: item.entry
        listIndex: item.index ?? -1
        scoreText: item.score ?? ""
        own: item.own ?? false
    }

    VirtualList {
        id: list

        anchors { fill: parent; margins: 10; topMargin: root.contentTop; bottomMargin: ownRow.height + 20 }
        spacing: 0
        model: presenter.leaders
        emptyText: Tr.text("event/no_standings")
        delegate: Standing { width: list.width }
    }
    Standing {
        id: ownRow

        objectName: "ownStanding"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        item: presenter.player
    }
}
