import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// The open dialogs, the latest on top.
Item {
    anchors.fill: parent

    DialogListPresenter { id: list }

    Repeater {
        model: list.dialogs

        PopupFrame {
            id: dialog

            required property var item

            objectName: "dialog"
            shown: presenter.active
            title: presenter.title
            closable: false

            DialogWindowPresenter { id: presenter; dialog: dialog.item }

            Paragraph {
                width: parent.width
                bottomPadding: 6
                size: 15
                text: presenter.description
            }
            Row {
                id: buttons

                readonly property real buttonWidth: presenter.rightButtonVisible ? (parent.width - spacing) / 2 : 190

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                TextButton {
                    objectName: "left"
                    width: buttons.buttonWidth
                    text: presenter.leftLabel
                    color: presenter.rightButtonVisible ? Theme.blue : Theme.yellow
                    onActivated: presenter.pressLeft()
                }
                TextButton {
                    objectName: "right"
                    width: buttons.buttonWidth
                    visible: presenter.rightButtonVisible
                    text: presenter.rightLabel
                    onActivated: presenter.pressRight()
                }
            }
        }
    }
}
