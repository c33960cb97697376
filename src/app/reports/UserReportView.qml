import QtQuick
import Quendrel.App
import Quendrel.Platform

Item {
    id: root

    readonly property var categories: ["Bug", "Performance", "Feedback"]
    property string category: categories[0]
    // What the form starts with each time it opens
    property string initialDescription

    signal formOpened

    anchors.fill: parent

    UserReportPresenter {
        id: presenter

        onFormOpened: initialDescription => {
            root.initialDescription = initialDescription;
            root.formOpened();
        }
    }
    BuiltWhenShown {
        anchors.fill: parent
        shown: presenter.crashed || presenter.state === "ShowingForm" || presenter.state === "SubmittingForm" || presenter.showingError

        sourceComponent: Item {
            // The form may open before this is built or after.
            function clearForm() {
                summary.text = "";
                description.text = root.initialDescription;
            }

            Component.onCompleted: clearForm()

            Connections {
                target: root

                function onFormOpened() {
                    clearForm();
                }
            }

            StadiumBackdrop { visible: presenter.crashed }

            PopupFrame {
                objectName: "reportForm"
                shown: presenter.state === "ShowingForm"
                title: Tr.text(presenter.crashed ? "report/crashTitle" : "report/title")
                accent: presenter.crashed ? Theme.red : Theme.blue
                closable: false
                spacing: 10

                Paragraph {
                    width: parent.width
                    visible: presenter.crashed
                    text: Tr.text("report/crashText")
                }
                TextField {
                    id: summary

                    objectName: "summary"
                    width: parent.width
                    placeholder: Tr.text("report/summary")
                }
                Row {
                    spacing: Theme.gap

                    Rectangle {
                        width: 215
                        height: 170
                        radius: 6
                        clip: true
                        color: Theme.night
                        border.color: description.activeFocus ? Theme.lightBlue : Theme.line

                        TextEdit {
                            id: description

                            objectName: "description"
                            y: Math.min(0, parent.height - cursorRectangle.bottom - padding)
                            width: parent.width
                            height: Math.max(implicitHeight, parent.height)
                            padding: 12
                            wrapMode: TextEdit.Wrap
                            color: Theme.text
                            selectionColor: Theme.blue
                            font.family: Theme.textFont
                            font.pixelSize: 13
                        }
                        Label {
                            x: 12
                            y: 12
                            visible: description.text === ""
                            text: Tr.text("report/description")
                            color: Theme.mutedText
                            opacity: 0.7
                        }
                    }
                    Image {
                        width: 88
                        height: 170
                        fillMode: Image.PreserveAspectFit
                        source: presenter.thumbnail
                    }
                }
                Row {
                    Repeater {
                        model: root.categories

                        TextButton {
                            required property string modelData

                            width: 104
                            height: 36
                            text: Tr.text("report/category" + modelData)
                            color: root.category === modelData ? Theme.blue : Theme.raised
                            onActivated: root.category = modelData
                        }
                    }
                }
                Row {
                    topPadding: Theme.gap
                    spacing: 3

                    TextButton {
                        objectName: presenter.crashed ? "exit" : "cancel"
                        width: 154
                        text: Tr.text(presenter.crashed ? "report/exit" : "common/cancel")
                        color: Theme.raised
                        onActivated: presenter.crashed ? presenter.exit() : presenter.cancel()
                    }
                    TextButton {
                        objectName: "submit"
                        width: 154
                        text: Tr.text("report/submit")
                        onActivated: presenter.submit(summary.text, description.text, root.category)
                    }
                }
            }
            PopupFrame {
                objectName: "reportProgress"
                shown: presenter.state === "SubmittingForm"
                title: Tr.text("report/sending")
                closable: false

                Paragraph {
                    width: parent.width
                    text: presenter.progressText
                }
            }
            Panel {
                objectName: "reportError"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                height: 72
                visible: presenter.showingError
                borderColor: Theme.red

                Paragraph {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    text: Tr.text("report/failed")
                    color: Theme.text
                }
            }

        }
    }
}
