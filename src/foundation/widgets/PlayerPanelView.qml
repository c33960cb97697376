import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// One side of a match: the avatar, and under it whichever of name, league and fans are given.
Column {
    id: root

    property string avatarUrl
    // The address of shipped art, which is shown in place of the URL's picture
    property string avatarSprite
    property string clubName
    property string leagueName
    property string fansText
    property color accent: Theme.player
    property real avatarSize: 104

    width: 150
    spacing: 4

    RemoteImage {
        objectName: "avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.avatarSize * 0.89
        height: root.avatarSize
        url: root.avatarSprite ? "" : root.avatarUrl
        placeholder: root.avatarSprite || "avatars/default"
        borderColor: root.accent
        borderWidth: 3
        logFailure: true
    }
    Heading {
        width: parent.width
        visible: text !== ""
        text: root.clubName
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        width: parent.width
        visible: text !== ""
        text: root.leagueName
        size: 12
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.fansText !== ""
        spacing: 5

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "fans"; size: 18 }
        Heading { objectName: "fans"; text: root.fansText; size: 22 }
    }
}
