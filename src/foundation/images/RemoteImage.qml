import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// A picture from the web, such as an avatar, with shipped art in its place until it is there.
Item {
    id: root

    property alias url: presenter.url
    property alias logger: presenter.logger
    property alias fetchError: presenter.fetchError
    property alias placeholder: picture.placeholder
    property alias hexagonal: picture.hexagonal
    readonly property alias loaded: presenter.loaded
    property color borderColor: Theme.line
    property real borderWidth: 1.5

    implicitWidth: 36
    implicitHeight: 40

    RemoteImagePresenter { id: presenter }

    FramedImage {
        id: picture

        readonly property real density: Host.pixelsPerUnit / Screen.devicePixelRatio

        anchors.fill: parent
        anchors.margins: 0.5
        textureSize.width: Math.ceil(width * density)
        textureSize.height: Math.ceil(height * density)
        image: presenter.image
        placeholder: "avatars/default"
    }
    Hexagon {
        anchors.fill: parent
        visible: root.hexagonal
        color: "transparent"
        borderColor: root.borderColor
        borderWidth: root.borderWidth
    }
}
