pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import QtQuick.Controls.Basic

// The root (`MyApp`): the frameless window, hidden until the start sequence
// shows it, with the screen stack that the navigator drives (splash, then
// home, and pages pushed over it), the dialog layer and the resize borders. A close request never closes the window directly: it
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

    Component.onCompleted: {
        WindowController.track(root)
        AppContext.navigator.start(stack, routes, Navigator.SplashScreen)
    }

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
            replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 } }
            replaceExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 } }
        }
    }

    PageRoutes { id: routes }

    ResizeBorders {}
    DialogLayer {}
    ToastLayer {}
}
