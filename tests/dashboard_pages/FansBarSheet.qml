import QtQuick
import Quendrel.DashboardPages
import Quendrel.Platform

Rectangle {
    objectName: "sheet"
    color: Theme.ground

    Item { x: 12; y: 30; width: parent.width - 24; height: 40; FansBar {} }
}
