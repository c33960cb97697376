import QtQuick

// The least a Qt Quick program draws: a filled window.
Rectangle {
    color: "#030614"
}
