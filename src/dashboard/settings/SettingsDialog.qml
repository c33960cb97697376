import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

PopupFrame {
    id: root

    component SignInRow: SettingsRow {
        icon: "user"
        buttonText: Tr.text("settings/signIn")
    }

    component Link: UIButton {
        id: link

        property alias text: label.text
        property alias color: label.color

        width: label.implicitWidth + 20
        height: 30

        Label { id: label; anchors.centerIn: link; size: 12; color: Theme.lightBlue; font.underline: true }
    }

    objectName: "settingsDialog"
    shown: presenter.active
    title: Tr.text("settings/title")
    onCloseRequested: presenter.dismiss()

    SettingsDialogPresenter { id: presenter }
    BackKeyPresenter { enabled: root.shown; onPressed: presenter.dismiss() }
    BuiltWhenShown {
        width: parent.width
        shown: root.shown

        sourceComponent: Column {
            spacing: 8

            SoundControls { width: parent.width }

            SettingsRow {
                objectName: "language"
                icon: "globe"
                title: Tr.text("settings/language")
                buttonText: presenter.language
                onActivated: presenter.changeLanguage()
            }

            SignInRow {
                objectName: "facebook"
                title: "Facebook"
                done: presenter.signedInWithFacebook
                onActivated: presenter.signInWithFacebook()
            }

            SignInRow {
                objectName: "google"
                visible: presenter.googleSupported
                title: "Google"
                done: presenter.signedInWithGoogle
                onActivated: presenter.signInWithGoogle()
            }

            SignInRow {
                objectName: "apple"
                visible: presenter.appleSupported
                title: "Apple"
                done: presenter.signedInWithApple
                onActivated: presenter.signInWithApple()
            }

            SocialMediaButton {
                objectName: "community"
                icon: "users"
                title: Tr.text("settings/community")
                link: "/community"
            }

            Column {
                width: parent.width

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter

                    Link { objectName: "privacyPolicy"; text: Tr.text("settings/privacy"); onActivated: presenter.openPrivacyPolicy() }
                    Link { objectName: "termsOfService"; text: Tr.text("Terms of service"); onActivated: presenter.openTermsOfService() }
                }

                Link {
                    objectName: "deleteAccount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.text("settings/deleteAccount")
                    color: Qt.lighter(Theme.red, 1.3)
                    onActivated: presenter.deleteAccount()
                }

                UIButton {
                    objectName: "playerId"
                    width: parent.width
                    height: 30
                    onActivated: presenter.copyPlayerId()

                    Row {
                        anchors.centerIn: parent
                        spacing: 6

                        Label { text: presenter.playerId; size: 12; color: Theme.mutedText }
                        Icon { name: "copy"; size: 15; tint: Theme.mutedText }
                    }
                }

                Label {
                    objectName: "appVersion"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: presenter.appVersion
                    size: 11
                    color: Theme.mutedText
                }
            }
        }
    }
}
