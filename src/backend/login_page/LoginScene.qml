import QtQuick
import Quendrel.App
import Quendrel.Backend
import Quendrel.Foundation
import Quendrel.Platform

StadiumBackdrop {
    id: root

    objectName: "loginPage"
    visible: presenter.active

    LoginPagePresenter { id: presenter }

    Picture {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.035
        width: height * 1.23
        height: root.height * 0.24
        address: "logo"
    }
    BackgroundSlideshow {
        anchors.top: logo.bottom
        anchors.bottom: actions.top
        width: parent.width
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: actions.y - 50
        gradient: Gradient {
            GradientStop { position: 0; color: "#00070d24" }
            GradientStop { position: 0.22; color: "#d0070d24" }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    Column {
        id: actions

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.035
        width: parent.width - 72
        spacing: Theme.gap
        opacity: terms.covering ? 0 : 1

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }

        Heading {
            width: parent.width
            height: 34
            size: 26
            horizontalAlignment: Text.AlignHCenter
            text: Tr.text("login/tagline")
        }
        TextButton {
            objectName: "guest"
            width: parent.width
            height: 58
            icon: "ball"
            text: Tr.text("login/guest")
            loading: presenter.guestLoading
            onActivated: presenter.continueAsGuest()
        }
        Label {
            width: parent.width
            height: 22
            size: 12
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
            text: Tr.text("login/or")
        }
        ProviderButton {
            objectName: "signInWithFacebook"
            provider: "Facebook"
            loading: presenter.facebookLoading
            onActivated: presenter.signInWithFacebook()
        }
        ProviderButton {
            objectName: "signInWithGoogle"
            provider: "Google"
            visible: presenter.googleSupported
            loading: presenter.googleLoading
            onActivated: presenter.signInWithGoogle()
        }
        ProviderButton {
            objectName: "signInWithApple"
            provider: "Apple"
            visible: presenter.appleSupported
            loading: presenter.appleLoading
            onActivated: presenter.signInWithApple()
        }
    }
    TermsOfUsePopup { id: terms }

    component ProviderButton: TextButton {
        property string provider

        width: actions.width
        height: 42
        color: Theme.raised
        text: Tr.text("login/provider", provider)
    }
}
