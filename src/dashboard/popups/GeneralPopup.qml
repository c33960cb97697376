import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

// A picture or an icon, a text and the main button. Its terms are `terms` with "Title", "Text" and "Button" added.
PopupFrame {
    id: root

    // As analytics know it
    required property string name
    required property string terms
    property alias picture: emblem.picture
    property alias icon: emblem.icon
    // Adds a second button, whose term ends in "Decline"
    property bool declinable: false
    property bool asksForFeedback: false
    readonly property GeneralPopupPresenter actions: presenter

    signal accepted
    signal declined

    objectName: name
    title: Tr.text(terms + "Title")
    onCloseRequested: asksForFeedback ? presenter.dismissFeedback() : presenter.dismiss()
    Component.onCompleted: shown = true

    GeneralPopupPresenter { id: presenter; popupName: root.name }

    PopupEmblem { id: emblem }
    Paragraph {
        width: parent.width
        text: Tr.text(root.terms + "Text")
    }
    Row {
        TextButton {
            objectName: "decline"
            width: emblem.width / 2
            visible: root.declinable
            text: visible ? Tr.text(root.terms + "Decline") : ""
            color: Theme.raised
            onActivated: root.declined()
        }
        TextButton {
            objectName: "accept"
            width: root.declinable ? emblem.width / 2 : emblem.width
            text: Tr.text(root.terms + "Button")
            onActivated: root.accepted()
        }
    }
}
