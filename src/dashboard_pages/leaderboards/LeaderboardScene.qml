pragma ComponentBehavior: Bound
import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Platform

Page {
    id: root

    readonly property color leagueColor: Display.leagueColor(standing.league)

    objectName: "leaderboardPage"
    visible: presenter.active

    LeaderboardPagePresenter { id: presenter; onRowsLoaded: list.positionViewAtBeginning() }
    PlayerLeaguePresenter { id: standing }

    Item {
        id: header

        y: DashboardLayout.pagesTop
        width: root.width
        height: 96

        LightRays { anchors.centerIn: badge; width: 220; color: root.leagueColor; opacity: 0.5 }
        LeagueIcon { id: badge; x: Theme.margin; y: 10; width: 60; league: standing.league; tier: standing.tier; showTier: true }
        Heading { x: 90; y: 12; width: parent.width - x - Theme.margin; text: Tr.text("leaderboard/title"); size: 32 }
        Heading {
            objectName: "league"
            x: 90
            y: 54
            width: reset.x - x - Theme.gap
            height: reset.height
            text: standing.league === "" ? "" : Tr.text(standing.league)
            size: 22
            color: Qt.lighter(root.leagueColor, 1.25)
        }
        CountdownTag {
            id: reset

            x: parent.width - width - Theme.margin
            y: 54
            visible: presenter.nextReset !== undefined
            size: 18
            endTime: presenter.nextReset
        }
    }

    Row {
        id: filters

        objectName: "filters"
        x: Theme.margin
        anchors.top: header.bottom
        height: visible ? 44 : 0
        visible: presenter.filtersOffered

        Repeater {
            model: [{name: "Group", icon: "trophy"}, {name: "Global", icon: "globe"}, {name: "Friends", icon: "users"}]

            SwitchButton {
                required property var modelData

                objectName: "filter" + modelData.name
                width: list.width / 3
                height: 36
                text: Tr.text("leaderboard/filter" + modelData.name)
                icon: modelData.icon
                selected: presenter.filter === modelData.name
                onActivated: presenter.changeFilter(modelData.name)
            }
        }
    }

    VirtualList {
        id: list

        objectName: "leaderboardList"
        x: Theme.margin
        anchors.top: filters.bottom
        anchors.bottom: pinned.top
        width: root.width - 2 * Theme.margin
        spacing: 0
        bottomMargin: 4
        model: presenter.rows
        delegate: LeaderboardRow {
            required property var item
            required property int index

            width: list.width
            height: 38
            entry: item.entry
            listIndex: index
            own: item.own
            reward: item.reward
        }
    }
    Spinner { anchors.centerIn: list; visible: presenter.loading && presenter.placeholder === "" }
    Column {
        objectName: presenter.placeholder
        anchors.centerIn: list
        width: 280
        spacing: Theme.gap
        visible: presenter.placeholder !== ""

        PopupEmblem {
            picture: presenter.placeholder === "noGroup" ? "icons/trophy" : ""
            icon: picture ? "" : "users"
        }
        Heading {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: presenter.placeholder ? Tr.text(`leaderboard/${presenter.placeholder}Title`) : ""
            size: 28
        }
        Paragraph { width: parent.width; text: presenter.placeholder ? Tr.text(`leaderboard/${presenter.placeholder}Text`) : "" }
    }

    Rectangle {
        id: pinned

        objectName: "playerPosition"
        y: root.height - DashboardLayout.tabBar - height
        width: root.width
        height: 70
        color: Theme.night

        Rectangle { width: parent.width; height: 1; color: Theme.line }
        LeaderboardRow { x: Theme.margin; y: 5; entry: presenter.playerEntry; listIndex: presenter.playerPosition; own: true }
    }
}
