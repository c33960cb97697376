import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// The toasts, stacked under the top edge, over the bars and clear of the titles and close buttons of the popups and
// dialogs in the middle. They never take a press.
Column {
    id: root

    anchors.horizontalCenter: parent.horizontalCenter
    y: 8
    width: parent.width - 2 * Theme.margin
    spacing: Theme.gap

    move: Transition {
        NumberAnimation { property: "y"; duration: Theme.normal; easing.type: Easing.OutCubic }
    }

    ToastListPresenter { id: list }

    Repeater {
        model: list.toasts

        Panel {
            id: row

            required property var item

            objectName: "toast"
            width: root.width
            height: message.height + 26
            visible: opacity > 0
            opacity: presenter.hidden ? 0 : 1
            color: Theme.raised
            borderColor: Theme.lightBlue

            Behavior on opacity {
                NumberAnimation { duration: Theme.normal }
            }
            NumberAnimation on scale { from: 0.8; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

            ToastMessagePresenter { id: presenter; toast: row.item }

            Paragraph {
                id: message

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                text: presenter.message
                color: Theme.text
            }
        }
    }
}
