import QtQuick
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Platform

// The developers' catalogue: single components with sample data to edit. Choosing an entry starts it afresh.
Page {
    id: root

    readonly property var entries: [
        {key: "CustomPlaylistMediaPlayer", story: playlistStory},
        {key: "Player panel", story: playerPanelStory},
        {key: "CrossfadeRawImage", story: crossfadeStory}
    ]

    objectName: "storybooklet"

    QuendrelStoryBooklet { id: presenter }

    component Sample: Row {
        property alias label: label.text
        property alias text: field.text

        Label { id: label; width: 90; height: field.height }
        TextField { id: field; objectName: "sample" + label.text; width: 253; height: 34 }
    }

    Heading { x: Theme.margin; y: 14; size: 30; text: "Component" }
    IconButton { objectName: "closeCatalogue"; x: parent.width - 52; y: 12; icon: "close"; onActivated: presenter.close() }
    Column {
        x: Theme.margin
        y: 60
        width: parent.width - 2 * x
        spacing: 6

        Repeater {
            model: root.entries

            TextButton {
                required property var modelData

                width: parent.width
                height: 36
                color: current.sourceComponent === modelData.story ? Theme.yellow : Theme.raised
                text: modelData.key
                onActivated: current.sourceComponent = modelData.story
            }
        }
        Loader { id: current; width: parent.width }
    }

    Component {
        id: playlistStory

        Column {
            spacing: 6

            CustomVideoDisplay { display: video }
            VideoDisplay { id: video; anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 350 }
            Repeater {
                model: presenter.playlistLength

                TextButton {
                    required property int index

                    width: parent.width
                    height: 36
                    color: Theme.blue
                    text: "Play From Item " + index
                    onActivated: presenter.playFromItem(index)
                }
            }
        }
    }
    Component {
        id: playerPanelStory

        Column {
            spacing: 6

            PlayerPanelView {
                objectName: "samplePanel"
                anchors.horizontalCenter: parent.horizontalCenter
                clubName: name.text
                avatarUrl: avatar.text
                leagueName: league.text
                fansText: fans.text
            }
            Sample { id: name; label: "name"; text: "Ada Volley" }
            Sample { id: avatar; label: "Avatar URL"; text: presenter.sampleAvatarUrl }
            Sample { id: league; label: "League"; text: "Talent" }
            Sample { id: fans; label: "Fans"; text: "12364" }
        }
    }
    Component {
        id: crossfadeStory

        Column {
            spacing: 6

            NumberAnimation { id: crossfade; target: next; property: "opacity"; from: 0; to: 1; duration: 2000 }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 240
                address: "avatars/avatar_00"

                Picture { id: next; objectName: "crossfadeTarget"; anchors.fill: parent; opacity: 0; address: "avatars/avatar_01" }
            }
            TextButton { width: parent.width; height: 36; color: Theme.blue; text: "Crossfade!"; onActivated: crossfade.restart() }
            TextButton {
                width: parent.width
                height: 36
                visible: crossfade.running
                color: Theme.blue
                text: "Stop active crossfade"
                onActivated: crossfade.complete()
            }
        }
    }
}
