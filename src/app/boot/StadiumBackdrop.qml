import QtQuick
import Quendrel.Platform

// The floodlit stadium, as an opaque full screen.
Page {
    Picture {
        anchors.fill: parent
        address: "stadium"
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
    }
}
