import QtQuick
import QtMultimedia

// The least a Qt Quick program draws: a filled window, with the clips one after the other when it is given some.
Rectangle {
    id: root

    property list<url> clips
    property int clip: 0

    color: "#030614"

    MediaPlayer {
        id: player
        videoOutput: output
        source: root.clips.length > 0 ? root.clips[root.clip] : ""
        onSourceChanged: if (player.source != "") player.play()
        onMediaStatusChanged: if (mediaStatus === MediaPlayer.EndOfMedia) root.clip = (root.clip + 1) % root.clips.length
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
}
