import QtQuick
import Quendrel.App
import Quendrel.Platform

StadiumBackdrop {
    objectName: "requiredUpdate"

    RequiredUpdatePresenter { id: presenter }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.14
        width: 240
        height: 195
        address: "logo"
    }
    Panel {
        x: Theme.margin
        y: parent.height * 0.54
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
                text: Tr.text("update/title")
                size: 34
                horizontalAlignment: Text.AlignHCenter
            }
            Paragraph {
                width: parent.width
                text: Tr.text("update/text")
            }
            TextButton {
                objectName: "update"
                width: parent.width
                height: 54
                text: Tr.text("update/button")
                icon: "upgrade"
                onActivated: presenter.openStorePage()
            }
        }
    }
}
