import QtQuick
import QtMultimedia

// The bare window with the clips one after the other.
Bare {
    id: root

    property list<url> clips
    property int clip: 0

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
