import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// One side of a match: the avatar, the club and league lines, and the fans.
Column {
    id: root

    // Null for none; an empty address shows an empty picture and fetches nothing
    property var avatarUrl: null
    // The address of shipped art, which is shown in place of the URL's picture
    property string avatarSprite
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
        visible: root.avatarSprite !== "" || (root.avatarUrl !== null && root.avatarUrl !== undefined)
        url: root.avatarSprite !== "" ? "" : root.avatarUrl ?? ""
        placeholder: root.avatarSprite
        borderColor: root.accent
        borderWidth: 3
        logger: "PlayerPanelView"
    }
    Heading {
        objectName: "clubName"
        width: parent.width
        text: Tr.text("Club name")
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        objectName: "leagueName"
        width: parent.width
        text: Tr.text("League name")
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
