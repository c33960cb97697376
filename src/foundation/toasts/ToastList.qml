import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// The toasts, stacked in the area that the scene gives them, which leaves its bars, header and scores in view, and with
// them what the toasts speak of. They never take a press.
Column {
    id: root

    readonly property ToastArea area: ToastPlacement.current

    anchors.horizontalCenter: parent.horizontalCenter
    y: !area ? 8 : area.bottom < 0 ? area.top : parent.height - area.bottom - height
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
