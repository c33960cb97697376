import QtQuick
import Quendrel.App
import Quendrel.Foundation
import Quendrel.Platform

// Shows until the first scene is up.
StadiumBackdrop {
    objectName: "splash"
    visible: presenter.shown

    SplashPresenter { id: presenter }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.2
        width: 280
        height: 228
        address: "logo"
        // Comes in with its growth, and leaves the first frame to come sooner
        asynchronous: true

        NumberAnimation on scale { from: 0.8; to: 1; duration: 500; easing.type: Easing.OutBack }
    }
    AppVersionText {
        anchors.horizontalCenter: parent.horizontalCenter
        environmentPurpose: "Production"
        y: parent.height - 32
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.78
        spacing: 12

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        // Never in a language that is about to change
        Heading { objectName: "loading"; visible: presenter.languageApplied; text: Tr.text("common/loading") }
    }
    // Built only for a launch that cannot reach the server
    BuiltWhenShown {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.53
        width: parent.width - 48
        visible: presenter.unreachable
        shown: presenter.unreachable

        sourceComponent: Panel {
            objectName: "serverUnreachable"
            height: reasons.height + 2 * Theme.gap

            Column {
                id: reasons

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                spacing: Theme.gap

                Paragraph {
                    width: parent.width
                    color: Theme.text
                    text: Tr.text("boot/unreachable")
                }
                TextButton {
                    objectName: "retryConnection"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 48
                    text: Tr.text("boot/retry")
                    onActivated: presenter.retry()
                }
            }
        }
    }
}
