import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// What the three sign-in providers show in place of their own screens.
PopupFrame {
    id: root

    objectName: "identityChooser"
    shown: presenter.active
    title: Tr.text("identity/title", presenter.provider)
    onCloseRequested: presenter.cancel()

    IdentityChooserPresenter { id: presenter }
    BuiltWhenShown {
        width: parent.width
        shown: root.shown

        sourceComponent: Column {
            // Each time the chooser opens, its field is empty and has the keyboard.
            function open() {
                name.text = "";
                name.takeFocus();
            }

            spacing: root.spacing
            Component.onCompleted: open()

            Connections {
                target: root

                function onVisibleChanged() {
                    if (root.visible)
                        open();
                }
            }

            Paragraph {
                width: parent.width
                text: Tr.text("identity/explanation", presenter.provider)
            }
            TextField {
                id: name

                objectName: "identityName"
                width: parent.width
                maximumLength: 24
                placeholder: Tr.text("identity/name")
                onAccepted: presenter.choose(text)
            }
            TextButton {
                objectName: "chooseIdentity"
                width: parent.width
                text: Tr.text("common/continue")
                interactable: name.text.trim() !== ""
                onActivated: presenter.choose(name.text)
            }
        }
    }
}
