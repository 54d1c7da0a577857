pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The first screen: the loading animation over the background, the device's
// identity when it was known at the last start, the no-connection notice
// when the backend cannot be reached, and why the start cannot go on when
// the device has no identity.
FocusScope {
    id: root

    objectName: "splashScreen"
    focus: true

    // However long the start waits (a server that does not answer), Escape
    // offers the way out, as the window's close button does.
    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Escape) {
            event.accepted = true
            MyApp.requestExit()
        } else if ((key === Keyboard.Enter || key === Keyboard.Space) && controller.canContinueWithCache) {
            event.accepted = true
            controller.continueWithCache()
        }
    }

    SplashController {
        id: controller
        context: AppContext
    }

    Component.onCompleted: controller.start()

    BackgroundWidget {
        anchors.fill: parent
        backgroundPicture: "background.png"

        LoadingGifWidget {}

        // A start that waits long says what for, and offers the saved data
        // when there is some.
        Column {
            objectName: "slowStart"
            visible: controller.waitMessage !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: 130
            spacing: 20

            Text {
                objectName: "waitMessage"
                anchors.horizontalCenter: parent.horizontalCenter
                text: controller.waitMessage
                textFormat: Text.PlainText
                font: AppFonts.sized(AppFonts.BodyLarge, 20)
                color: "white"
            }
            NormalBtn {
                objectName: "continueWithCacheButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: controller.canContinueWithCache
                text: qsTrId("continue_with_cache")
                buttonWidth: 320
                buttonHeight: 46
                onClicked: controller.continueWithCache()
            }
        }

        Column {
            objectName: "identityLines"
            visible: controller.showIdentity
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 20
            spacing: 6

            IdentityLine {
                objectName: "macAddressLine"
                label: qsTrId("mac_address")
                value: controller.macAddress
            }
            IdentityLine {
                objectName: "deviceKeyLine"
                label: qsTrId("device_key")
                value: controller.deviceKey
            }
        }
    }

    NoConnectView {
        anchors.fill: parent
        visible: controller.noConnection
        onReloadClicked: controller.reload()
        onExitClicked: MyApp.exitApp()
    }

    // The start cannot go on (no device identity): why, and the way out.
    NoConnectView {
        objectName: "startFailedView"
        anchors.fill: parent
        visible: controller.startFailure !== ""
        message: controller.startFailure
        canReload: false
        onExitClicked: MyApp.exitApp()
    }

    // No playlist yet: how to add one (the portal, with this device's values).
    NoConnectView {
        objectName: "noPlaylistView"
        anchors.fill: parent
        visible: controller.noPlaylist && !controller.noConnection
        message: qsTrId("no_playlist_title") + "\n\n" + controller.noPlaylistMessage
        onReloadClicked: controller.reloadPlaylists()
        onExitClicked: MyApp.exitApp()
    }
}
