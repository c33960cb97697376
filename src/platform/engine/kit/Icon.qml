import QtQuick
import Quendrel.Platform

// One of art/icons.
Picture {
    property string name
    property real size: 24

    address: name ? "icons/" + name : ""
    implicitWidth: size
    implicitHeight: size
}
