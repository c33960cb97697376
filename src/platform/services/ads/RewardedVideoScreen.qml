import QtQuick
import Quendrel.Platform

// The film of the ads stand-in, over the whole screen while it plays.
Loader {
    anchors.fill: parent
    active: presenter.showing

    RewardedVideoPresenter { id: presenter }

    sourceComponent: Page {
        id: film

        readonly property real juggle: Math.abs(Math.sin(presenter.progress * Math.PI * 6))

        objectName: "rewardedVideo"
        clip: true
        NumberAnimation on opacity { from: 0; to: 1; duration: Theme.normal }

        Picture {
            anchors.fill: parent
            address: "stadium"
            fillMode: Image.PreserveAspectCrop
            scale: 1 + presenter.progress * 0.15
        }

        Heading {
            x: Theme.margin
            anchors.verticalCenter: close.verticalCenter
            text: Tr.text("ads/reward_in", presenter.secondsLeft)
            size: 22
        }
        IconButton {
            id: close

            objectName: "closeVideo"
            x: parent.width - width - Theme.margin
            y: Theme.margin
            icon: "close"
            onActivated: presenter.close()
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            spacing: Theme.margin

            // The advertiser, whom a player may tap.
            UIButton {
                objectName: "advertiser"
                width: parent.width
                height: 130
                onActivated: presenter.click()

                Picture {
                    anchors.fill: parent
                    address: "logo"
                }
            }
            Item {
                width: parent.width
                height: 210

                Hexagon {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 130
                    height: 26
                    flatTop: true
                    color: Theme.night
                    opacity: 0.7
                    scale: 1 - film.juggle * 0.5
                }
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: (parent.height - height - 8) * (1 - film.juggle)
                    name: "ball"
                    size: 96
                    rotation: presenter.progress * 900
                }
            }
            Heading {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Tr.text("ads/slogan")
                size: 36
                color: Theme.yellow
            }
        }

        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 * Theme.margin }
            spacing: Theme.margin

            Paragraph {
                width: parent.width
                text: Tr.text("ads/watch_to_end")
                color: Theme.text
            }
            ProgressBar {
                width: parent.width
                value: presenter.progress
                barColor: Theme.yellow
            }
        }
    }
}
