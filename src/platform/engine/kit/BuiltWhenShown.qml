import QtQuick

// Builds its content the first time it is shown and keeps it from then on, so that what a player does not open costs
// the launch nothing.
Loader {
    property bool shown: false

    active: false
    onShownChanged: if (shown) active = true
    Component.onCompleted: if (shown) active = true
}
