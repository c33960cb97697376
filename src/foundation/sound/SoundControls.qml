import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// The player's three volumes; give it a width.
Column {
    id: root

    spacing: 4

    SoundControl { width: root.width; group: "Music"; title: Tr.text("sound/music"); icon: "music" }
    SoundControl { width: root.width; group: "SFX"; title: Tr.text("sound/effects") }
    SoundControl { width: root.width; group: "Menu"; title: Tr.text("sound/menu") }
}
