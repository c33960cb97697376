import QtQuick
import Quendrel.App
import Quendrel.Platform

StadiumBackdrop {
    objectName: "launchFailure"

    LaunchFailurePresenter { id: presenter }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.06
        // Smaller where the panel needs the room.
        height: Math.min(162, panel.y - y - 10)
        width: height * 200 / 162
        address: "logo"
    }
    Panel {
        id: panel

        x: Theme.margin
        y: Math.min(parent.height * 0.34, parent.height - height - 2 * Theme.margin)
        width: parent.width - 2 * Theme.margin
        height: content.height + 44
        cut: 20

        Column {
            id: content

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 14

            Heading {
                width: parent.width
                text: Tr.text("launch/title")
                size: 34
                horizontalAlignment: Text.AlignHCenter
            }
            Paragraph {
                width: parent.width
                text: Tr.text(presenter.explanationTerm)
            }
            Paragraph {
                objectName: "launchFailureReason"
                width: parent.width
                text: presenter.reason
                size: 11
                opacity: 0.7
            }
            TextButton {
                objectName: "tryAgain"
                width: parent.width
                height: 54
                text: Tr.text("launch/tryAgain")
                onActivated: presenter.tryAgain()
            }
            TextButton {
                objectName: "startAfresh"
                visible: presenter.canStartAfresh
                width: parent.width
                height: 54
                text: Tr.text("launch/startAfresh")
                color: Theme.blue
                onActivated: presenter.startAfresh()
            }
            TextButton {
                objectName: "quit"
                width: parent.width
                height: 54
                text: Tr.text("launch/quit")
                color: Theme.raised
                onActivated: presenter.quit()
            }
        }
    }
}
