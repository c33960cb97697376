import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

Heading {
    id: root

    // A DateTime; without one the label shows `staticText`
    property alias endTime: presenter.endTime
    property string staticText

    signal finished

    objectName: "countdown"
    text: presenter.hasEnd ? Display.countdown(presenter.secondsLeft) : staticText

    CountdownPresenter { id: presenter; onFinished: root.finished() }
}
