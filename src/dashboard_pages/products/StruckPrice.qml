import QtQuick
import Quendrel.Platform

// What it would cost without the discount.
Heading {
    objectName: "priceBeforeDiscount"
    visible: text !== ""
    color: Theme.mutedText

    Rectangle {
        anchors.centerIn: parent
        width: parent.contentWidth + 6
        height: 2
        rotation: -8
        antialiasing: true
        color: Theme.red
    }
}
