import QtQuick
import Quendrel.Platform

Rectangle {
    id: root

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    property alias placeholder: placeholder.text

    signal accepted

    function takeFocus() {
        input.forceActiveFocus();
    }

    implicitHeight: 44
    radius: 6
    color: Theme.night
    border.color: input.activeFocus ? Theme.lightBlue : Theme.line

    TextInput {
        id: input

        anchors.fill: parent
        leftPadding: 12
        rightPadding: 12
        clip: true
        color: Theme.text
        selectionColor: Theme.blue
        font.family: Theme.textFont
        font.pixelSize: 15
        verticalAlignment: TextInput.AlignVCenter
        onAccepted: root.accepted()
    }
    Label {
        id: placeholder

        anchors.fill: parent
        anchors.margins: 12
        visible: input.text === ""
        color: Theme.mutedText
        opacity: 0.7
    }
}
