import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

Heading {
    id: root

    // A DateTime; without one the label shows `staticText`
    property alias endTime: presenter.endTime
    property string staticText
    property string prefix

    signal finished

    objectName: "countdown"
    text: presenter.hasEnd ? `${prefix} ${Display.countdown(presenter.secondsLeft)}`.trim() : staticText

    CountdownPresenter { id: presenter; onFinished: root.finished() }
}
