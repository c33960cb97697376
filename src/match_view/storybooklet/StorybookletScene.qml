import QtQuick
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Platform

// The developers' catalogue: single components with sample data to edit. Choosing an entry starts it afresh.
Page {
    id: root

    readonly property var stories: ({
        CustomPlaylistMediaPlayer: playlistStory,
        "Player panel": playerPanelStory,
        CrossfadeRawImage: crossfadeStory
    })

    objectName: "storybooklet"

    QuendrelStoryBooklet { id: presenter }

    // The current entry's value under `key`, edited and written back.
    component Sample: Row {
        required property string key
        property string label: key
        property alias validator: field.validator

        Label { width: 130; height: field.height; text: parent.label }
        TextField {
            id: field

            objectName: "sample" + parent.key
            width: 213
            height: 34
            text: presenter.value(parent.key)
            onTextChanged: presenter.setValue(parent.key, text)
        }
    }
    component IntegerSample: Sample {
        validator: IntValidator {}
    }
    // Whole numbers from `from` to `to`, chosen by pressing or dragging along the track.
    component IntegerSlider: Row {
        id: slider

        required property string key
        property alias label: label.text
        property int value: presenter.value(key)
        property int from: 0
        property int to: 5

        onValueChanged: presenter.setValue(key, value)

        Label { id: label; width: 130; height: 34; text: slider.key }
        Item {
            objectName: "sample" + slider.key
            width: 173
            height: 34

            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 4; radius: 2; color: Theme.line }
            Rectangle {
                x: (parent.width - width) * (slider.value - slider.from) / (slider.to - slider.from)
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 9
                color: Theme.yellow
            }
            MouseArea {
                function choose(at) {
                    const share = Math.max(0, Math.min(1, at / width));
                    slider.value = Math.round(slider.from + share * (slider.to - slider.from));
                }

                anchors.fill: parent
                onPressed: mouse => choose(mouse.x)
                onPositionChanged: mouse => choose(mouse.x)
            }
        }
        Label { width: 40; height: 34; horizontalAlignment: Text.AlignRight; text: slider.value }
    }

    // Between a component and the values that drive it.
    component PropertiesHeading: Heading { size: 22; text: "Component Properties" }

    Heading { x: Theme.margin; y: 14; size: 30; text: "Component" }
    IconButton { objectName: "closeCatalogue"; x: parent.width - 52; y: 12; icon: "close"; onActivated: presenter.close() }
    Column {
        x: Theme.margin
        y: 60
        width: parent.width - 2 * x
        spacing: 6

        Repeater {
            model: presenter.componentKeys

            TextButton {
                required property string modelData

                width: parent.width
                height: 36
                color: presenter.currentComponentKey === modelData ? Theme.yellow : Theme.raised
                text: modelData
                onActivated: presenter.choose(modelData)
            }
        }
        // Frames the component under view: the whole width, or a panel's.
        Rectangle {
            width: presenter.screenMask === 1 ? 345 : parent.width
            height: current.height
            anchors.horizontalCenter: parent.horizontalCenter
            color: "transparent"
            border.color: Theme.line
            visible: current.item !== null

            Loader {
                id: current

                width: parent.width
                sourceComponent: root.stories[presenter.shownComponent] ?? null
            }
        }
    }

    Component {
        id: playlistStory

        Column {
            spacing: 6

            CustomVideoDisplay { display: video }
            VideoDisplay { id: video; anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 350 }
            PropertiesHeading {}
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

            // The panel as it shows empty data, with no avatar address or picture: the values below do not reach it.
            PlayerPanelView {
                objectName: "samplePanel"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            PropertiesHeading {}
            Sample { key: "Name"; label: "name" }
            Sample { key: "AvatarUrl"; label: "Avatar URL" }
            IntegerSlider { key: "Rank" }
            IntegerSample { key: "TotalGamesPlayed" }
            IntegerSample { key: "TotalGamesWon" }
            IntegerSample { key: "Fans" }
            IntegerSample { key: "Coins" }
        }
    }
    Component {
        id: crossfadeStory

        Column {
            spacing: 6

            ImageCrossfade {
                id: image

                objectName: "crossfadeImage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 240
                address: "avatars/avatar_00"
                onCompleted: presenter.crossfadeCompleted()
            }
            PropertiesHeading {}
            TextButton {
                width: parent.width
                height: 36
                color: Theme.blue
                text: "Crossfade!"
                onActivated: {
                    image.complete();
                    image.address = "avatars/avatar_00";
                    image.crossfade("avatars/avatar_01", 2000);
                }
            }
            TextButton {
                width: parent.width
                height: 36
                visible: image.running
                color: Theme.blue
                text: "Stop active crossfade"
                onActivated: image.complete()
            }
        }
    }
}
