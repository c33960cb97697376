import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

UIButton {
    id: root

    required property string page
    // The other pages for which the tab shows as active
    property var furtherPages: []
    property string icon
    property bool callToAction: false
    readonly property bool shown: presenter.shown
    readonly property bool active: presenter.currentPath === page || furtherPages.includes(presenter.currentPath)
    property real emphasis: active ? 1 : 0

    objectName: "tab" + page
    height: DashboardLayout.tabBar
    visible: shown
    onActivated: presenter.open()

    Behavior on emphasis {
        NumberAnimation { duration: 100 }
    }

    TabBarButtonPresenter { id: presenter; page: root.page }

    SlantPanel {
        x: -6
        y: -5
        width: parent.width + 12
        height: parent.height + 5
        opacity: root.emphasis
        color: Theme.blue
        bottomColor: Qt.darker(Theme.player, 2.2)
        borderColor: Theme.lightBlue
        borderWidth: 1
    }
    // Drawn at its active size, so that it stays sharp.
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 7 - 5 * root.emphasis
        name: root.icon
        size: 40
        scale: (1 + 0.7 * root.emphasis) / 1.7
        tint: root.active ? Theme.text : Theme.mutedText
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 43
        width: parent.width - 8
        text: Tr.text("dashboard/tab" + root.page)
        size: 15
        color: root.active ? "white" : Qt.rgba(100 / 255, 100 / 255, 100 / 255, 1)
        horizontalAlignment: Text.AlignHCenter
    }
    NewItemsIndicator {
        x: parent.width / 2 + 9
        y: 8
        active: root.callToAction
    }
}
