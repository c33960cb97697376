import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

Heading {
    id: root

    // A DateTime; the label shows `staticText` until a countdown writes over it
    property alias endTime: presenter.endTime
    property alias staticText: presenter.staticText
    property alias prefix: presenter.prefix

    signal finished

    objectName: "countdown"
    text: presenter.text

    CountdownPresenter { id: presenter; onFinished: root.finished() }
}
