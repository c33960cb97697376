import QtQuick
import Quendrel.Platform

// The floodlit stadium, as an opaque full screen.
Page {
    property alias address: picture.address

    Picture {
        id: picture

        anchors.fill: parent
        address: "stadium"
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
    }
}
