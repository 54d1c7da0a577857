pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import QtQuick.Controls.Basic

// The root (`MyApp`): the frameless window, hidden until the start sequence
// shows it, with the screen stack (splash, then home), the dialog layer and
// the resize borders. A close request never closes the window directly: it
// opens the exit confirmation.
Window {
    id: root

    objectName: "mainWindow"
    visible: false
    flags: Qt.Window | Qt.FramelessWindowHint
    width: 1300
    height: 800
    minimumWidth: 1300
    minimumHeight: 800
    title: "Nuvarro IPTV Player"
    color: AppColors.window

    onClosing: (close) => {
        close.accepted = false
        MyApp.requestExit()
    }

    Component.onCompleted: WindowController.track(root)

    Item {
        id: screens
        objectName: "screens"
        anchors.fill: parent
        LayoutMirroring.enabled: MyApp.rightToLeft
        LayoutMirroring.childrenInherit: true

        StackView {
            id: stack
            objectName: "screenStack"
            anchors.fill: parent
            focus: true
            initialItem: splash
            replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 } }
            replaceExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 } }
        }
    }

    Connections {
        target: MyApp
        function onScreenRequested(screen: int) {
            stack.replace(null, screen === MyApp.Home ? home : splash)
        }
    }

    Component { id: splash; SplashScreen {} }
    Component { id: home; HomeScreen {} }

    ResizeBorders {}
    DialogLayer {}
    ToastLayer {}
}
