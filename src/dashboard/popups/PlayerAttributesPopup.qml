import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

PopupFrame {
    objectName: presenter.popupName
    title: Tr.text("popup/attributesTitle")
    onCloseRequested: presenter.dismiss()
    Component.onCompleted: shown = true

    GeneralPopupPresenter { id: presenter; popupName: "PlayerAttributesPopup" }
    BackKeyPresenter { onPressed: presenter.dismiss() }

    Repeater {
        model: [
            {term: "Power", icon: "power", color: Theme.yellow},
            {term: "Accuracy", icon: "target", color: Theme.green},
            {term: "Reflexes", icon: "glove", color: Theme.lightBlue},
            {term: "Hype", icon: "hype", color: Theme.red},
            {term: "HypeBonus", icon: "upgrade", color: Theme.orange}
        ]

        Row {
            id: row

            required property var modelData

            spacing: 12

            Hexagon {
                width: 41
                height: 46
                color: Theme.night
                borderColor: row.modelData.color
                borderWidth: 1.5

                Icon { anchors.centerIn: parent; name: row.modelData.icon; size: 22; tint: row.modelData.color }
            }
            Column {
                Heading { text: Tr.text("popup/attribute" + row.modelData.term); size: 20 }
                Paragraph {
                    width: 256
                    text: Tr.text("popup/attribute" + row.modelData.term + "Text")
                    size: 12
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
    TextButton {
        objectName: "accept"
        width: parent.width
        text: Tr.text("common/ok")
        onActivated: presenter.dismiss()
    }
}
