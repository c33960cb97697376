import QtQuick
import Quendrel.Platform

// The top left corner of a page that lies behind the home page: the way back, and the page's name.
Row {
    id: root

    property alias text: title.text

    signal backRequested

    x: 12
    y: 9
    spacing: Theme.gap

    IconButton { objectName: "back"; icon: "back"; onActivated: root.backRequested() }
    Heading { id: title; height: 40; size: 32 }
}
