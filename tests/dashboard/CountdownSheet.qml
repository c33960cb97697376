import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

Page {
    id: root

    property alias endTime: countdown.endTime
    property int finishes: 0

    objectName: "sheet"

    Countdown { id: countdown; staticText: "SOON"; onFinished: root.finishes++ }
}
