import QtQuick

// Keeps presses and the wheel from what lies under it.
MouseArea {
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true
}
