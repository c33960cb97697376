import QtQuick
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

CardDetailBar {
    // A hidden field must not keep the keyboard.
    onVisibleChanged: field.focus = false

    CardDetailPurchasePresenter { id: presenter }

    Row {
        x: Theme.margin
        y: 10
        spacing: 4

        IconButton {
            objectName: "fewer"
            icon: "minus"
            interactable: presenter.quantity > 1
            onActivated: presenter.choose(presenter.quantity - 1)
        }
        Rectangle {
            width: 72
            height: 40
            radius: 6
            color: Theme.night
            border.color: field.activeFocus ? Theme.lightBlue : Theme.line

            TextInput {
                id: field

                // What the field held before the last key: a typed character stays only while the text still
                // reads as a number of copies on offer.
                property string accepted: text

                objectName: "quantity"
                anchors.fill: parent
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                color: Theme.text
                selectionColor: Theme.blue
                font.family: Theme.headingFont
                font.pixelSize: 26
                font.bold: true
                inputMethodHints: Qt.ImhPreferNumbers
                maximumLength: 10
                text: presenter.quantity
                onTextEdited: {
                    const typed = text.length > accepted.length;
                    if (typed && !(/^\d+$/.test(text) && Number(text) <= presenter.total))
                        text = accepted;
                    accepted = text;
                }
                onEditingFinished: {
                    if (/^\d+$/.test(text))
                        presenter.choose(Number(text));
                    text = Qt.binding(() => presenter.quantity);
                    accepted = text;
                }
            }
        }
        IconButton {
            objectName: "more"
            icon: "plus"
            interactable: presenter.quantity < presenter.total
            onActivated: presenter.choose(presenter.quantity + 1)
        }
    }
    Label {
        objectName: "copiesLeft"
        x: Theme.margin
        y: 53
        width: 160
        horizontalAlignment: Text.AlignHCenter
        size: 12
        color: Theme.mutedText
        text: `×${presenter.total - presenter.quantity} ${Tr.text("left")}`
    }
    TextButton {
        objectName: "buyCopies"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 164
        height: 52
        interactable: presenter.total > 0
        rich: Display.currency("GlintGems", presenter.price)
        onActivated: presenter.purchase()
    }
}
