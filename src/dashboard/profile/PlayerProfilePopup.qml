import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// A sheet that slides up from the bottom edge.
InputBlocker {
    id: root

    // From 0, out of sight, to 1
    property real raised: presenter.active && !presenter.closing ? 1 : 0

    objectName: "playerProfile"
    anchors.fill: parent
    visible: raised > 0
    onClicked: presenter.close()

    Behavior on raised {
        NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
    }

    PlayerProfilePopupPresenter { id: presenter }
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: root.raised }
    // Sized by its sheet, so that the sheet keeps the height of what it shows
    BuiltWhenShown {
        shown: presenter.active

        sourceComponent: Panel {
            y: root.height - (height - cut) * root.raised
            width: root.width
            height: content.height + 66
            cut: 20

            InputBlocker { anchors.fill: parent }

            Column {
                id: content

                y: 16
                width: root.width
                spacing: 14

                Heading { x: 24; height: 36; text: Tr.text("Profile").toUpperCase() + ":"; size: 30 }

                Column {
                    objectName: "identity"
                    x: Theme.margin
                    width: root.width - 2 * Theme.margin
                    spacing: 4

                    RemoteImage {
                        objectName: "avatar"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 93
                        height: 104
                        url: presenter.avatarUrl
                        logger: "PlayerProfilePopupPresenter"
                        // Logged as an error, not as an exception: a logged exception ends the game with a crash report.
                        fetchError: "Error fetching texture: "
                        borderColor: Theme.player
                        borderWidth: 3
                    }
                    Heading {
                        width: parent.width
                        text: presenter.playerName
                        horizontalAlignment: Text.AlignHCenter
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Repeater {
                        model: presenter.cards

                        CardView {
                            required property var item

                            objectName: "card" + uiState
                            width: 80
                            name: item.name
                            avatar: item.portrait
                            background: item.background
                            uiState: item.state
                        }
                    }
                }

            }

            IconButton {
                objectName: "close"
                x: root.width - width - 14
                y: 16
                width: 36
                height: 36
                icon: "close"
                onActivated: presenter.close()
            }
        }
    }
}
