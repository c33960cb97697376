import QtQuick
import Quendrel.Platform
import Quendrel.Tutorial

// A key to the cells of the grid.
PopupFrame {
    objectName: "gridKey"
    shown: presenter.active
    closable: false
    title: Tr.text("tutorial/key/title")

    TutorialTooltipDialogPresenter { id: presenter }

    component Entry: Row {
        id: entry

        property string term
        property color paint
        property real fill: 0.45
        property alias icon: icon.name

        width: parent.width
        spacing: 14

        Hexagon {
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 48
            flatTop: true
            color: Qt.alpha(entry.paint, entry.fill)
            borderColor: Qt.lighter(entry.paint, 1.2)
            borderWidth: 2

            Icon { id: icon; anchors.centerIn: parent; size: 28 }
        }
        Paragraph {
            anchors.verticalCenter: parent.verticalCenter
            width: entry.width - x
            horizontalAlignment: Text.AlignLeft
            color: Theme.text
            text: Tr.text("tutorial/key/" + entry.term)
        }
    }

    Entry { term: "green"; paint: Theme.green }
    Entry { term: "red"; paint: Theme.weakCell }
    Entry { term: "keeper"; paint: Theme.player; fill: 1; icon: "glove" }
    Entry { term: "reach"; paint: Theme.player }
    TextButton {
        objectName: "continue"
        width: parent.width
        text: Tr.text("common/continue")
        onActivated: presenter.dismiss()
    }
}
