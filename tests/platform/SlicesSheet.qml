import QtQuick
import Quendrel.Platform

Rectangle {
    color: Theme.ground

    Column {
        x: 20
        y: 30
        spacing: 24

        Repeater {
            model: [30, 90, 200, 330]

            HorizontalTriSliceImage {
                required property int modelData

                objectName: "crown" + modelData
                width: modelData
                height: 18
                color: Theme.gold
                sprite: ({address: "match/badge_crown", width: 90, height: 18, borderLeft: 30, borderRight: 30})
            }
        }
        HorizontalTriSliceImage { objectName: "plain"; width: 200; height: 10; color: Theme.red }
        TextOverrideScale { objectName: "laidOutSmall"; size: 20; text: "Laid out at half"; parentScaleOverride: 0.5 }
        TextOverrideScale { objectName: "plainText"; size: 20; text: "Laid out at half" }
        Row {
            spacing: 20

            ImageCrossfade { objectName: "cached"; width: 120; height: 120; cacheTempChild: true; address: "avatars/avatar_00" }
            ImageCrossfade { objectName: "uncached"; width: 120; height: 120; address: "avatars/avatar_00" }
        }
    }
}
