import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

Label {
    objectName: "appVersion"
    text: presenter.text
    size: 11
    color: Theme.mutedText

    AppVersionPresenter { id: presenter }
}
