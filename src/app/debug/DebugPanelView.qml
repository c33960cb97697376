import QtQuick
import Quendrel.App
import Quendrel.Platform

Page {
    id: root

    property string tab: "options"

    objectName: "debugPanel"
    visible: presenter.shown

    DebugPanelPresenter { id: presenter }
    BuiltWhenShown {
        anchors.fill: parent
        shown: presenter.shown

        sourceComponent: Item {
            Row {
                x: Theme.margin
                y: Theme.margin

                Repeater {
                    model: ["information", "options", "console"]

                    TextButton {
                        required property string modelData

                        objectName: modelData
                        width: 100
                        height: 38
                        text: Tr.text("debug/" + modelData)
                        color: root.tab === modelData ? Theme.yellow : Theme.raised
                        onActivated: root.tab = modelData
                    }
                }
            }
            IconButton {
                objectName: "close"
                anchors.right: parent.right
                anchors.margins: 12
                y: 13
                icon: "close"
                onActivated: presenter.close()
            }
            Item {
                anchors.fill: parent
                anchors.margins: Theme.margin
                anchors.topMargin: 62

                VirtualList {
                    objectName: "debugOptions"
                    anchors.fill: parent
                    visible: root.tab !== "console"
                    spacing: 4
                    model: root.tab === "options" ? presenter.options : presenter.information
                    delegate: DebugOptionRow {
                        required property int index

                        width: ListView.view.width
                        onChosen: direction => presenter.press(index, direction)
                    }
                }
                VirtualList {
                    anchors.fill: parent
                    visible: root.tab === "console"
                    model: visible ? presenter.messages : null
                    onModelChanged: positionViewAtEnd()
                    delegate: Paragraph {
                        required property var item
                        required property string kind

                        width: ListView.view.width
                        text: item
                        size: 10
                        color: kind === "Log" ? Theme.mutedText : kind === "Warning" ? Theme.orange : Theme.red
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }
    }
}
