import QtQuick
import Quendrel.Platform

Page {
    id: root

    property int presses: 0

    Column {
        x: Theme.margin
        y: 40
        width: parent.width - 2 * Theme.margin
        spacing: 14

        Heading { objectName: "count"; text: "Pressed " + root.presses; size: 34 }
        Label { objectName: "plain"; text: "<b>plain</b>" }
        Label { objectName: "rich"; rich: '<font="qdicons">C</font> 120 <color=#ffdc00><b>gold</b></color> <sprite=0> <size=22>big</size> <u>' }
        TextButton { width: parent.width; text: "Play"; icon: "ball"; onActivated: root.presses++ }
        TextButton { text: "Open"; color: Theme.blue; onActivated: popup.shown = true }
        TextButton { rich: '<font="qdicons">D</font> 250'; color: Theme.green }
        TextButton { text: "Locked"; interactable: false; onActivated: root.presses++ }
        TextButton { text: "Busy"; loading: true }
        ProgressBar { width: parent.width; value: 0.6 }
        TextField { objectName: "name"; width: parent.width; placeholder: "Your name" }
        VirtualList {
            objectName: "list"
            width: parent.width
            height: 200
            model: 2000
            delegate: Panel {
                required property int index

                objectName: "row"
                width: ListView.view.width
                height: 56

                Label { anchors.centerIn: parent; text: "Row " + parent.index }
            }
        }
    }
    PopupFrame {
        id: popup

        title: "A popup"
        onCloseRequested: shown = false

        Paragraph { width: parent.width; text: Tr.text("common/loading") }
    }
}
