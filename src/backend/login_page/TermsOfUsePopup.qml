import QtQuick
import Quendrel.Backend
import Quendrel.Foundation
import Quendrel.Platform

// Slides down from above, and back up once confirmed. It leaves the logo and the cards in view.
InputBlocker {
    id: root

    readonly property bool covering: presenter.active && !presenter.leaving
    property real entered: 0

    objectName: "termsOfUse"
    anchors.fill: parent
    visible: presenter.active

    TermsOfUsePopupPresenter { id: presenter }

    NumberAnimation { target: root; property: "entered"; running: !presenter.leaving; to: 1; duration: 420; easing.type: Easing.OutCubic }
    NumberAnimation { target: root; property: "entered"; running: presenter.leaving; to: 0; duration: 250; easing.type: Easing.InCubic }

    Panel {
        x: Theme.margin
        y: root.height * 0.965 - height - (1 - root.entered) * 140
        width: parent.width - 2 * Theme.margin
        height: content.height + 40
        cut: 20
        opacity: root.entered

        SlantPanel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -2
            width: 120
            height: 5
            color: Theme.yellow
        }
        Column {
            id: content

            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 12

            Heading {
                width: parent.width
                size: 30
                horizontalAlignment: Text.AlignHCenter
                text: presenter.title
            }
            Paragraph {
                width: parent.width
                rich: presenter.description
            }
            TextButton {
                objectName: "readTerms"
                width: parent.width
                height: 42
                color: Theme.raised
                icon: "globe"
                text: Tr.text("login/read_terms")
                onActivated: presenter.openTerms()
            }
            TextButton {
                objectName: "confirmTerms"
                width: parent.width
                height: 58
                text: presenter.confirmLabel
                onActivated: presenter.confirm()
            }
        }
    }
}
