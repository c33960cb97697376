import QtQuick
import Quendrel.Dashboard
import Quendrel.Domain
import Quendrel.Platform

PopupFrame {
    objectName: presenter.popupName
    title: Tr.text("popup/attributesTitle")
    onCloseRequested: presenter.dismiss()
    Component.onCompleted: shown = true

    GeneralPopupPresenter { id: presenter; popupName: "PlayerAttributesPopup" }

    Repeater {
        model: [
            {stat: "skill", color: Theme.yellow},
            {stat: "accuracy", color: Theme.green},
            {stat: "defence", color: Theme.lightBlue},
            {stat: "hype", color: Theme.red},
            {stat: "bonus", color: Theme.orange}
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

                Icon { anchors.centerIn: parent; name: StatIcons.iconOf(row.modelData.stat); size: 22; tint: row.modelData.color }
            }
            Column {
                Heading { text: Tr.text("stats/" + row.modelData.stat); size: 20 }
                Paragraph {
                    width: 256
                    text: Tr.text("popup/about/" + row.modelData.stat)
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
