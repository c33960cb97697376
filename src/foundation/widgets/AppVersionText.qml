import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

Label {
    id: root
    /// The name of an environment purpose, as "Production".
    required property string environmentPurpose

    objectName: "appVersion"
    text: presenter.text
    size: 11
    color: Theme.mutedText

    AppVersionPresenter { id: presenter; environmentPurpose: root.environmentPurpose }
}
