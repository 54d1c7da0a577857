pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The main screen: the frame with the collapsible menu on the left and the
// page of the selected area on the right. Escape asks to exit. A page opened
// from the menu takes the focus; Left (Right when mirrored) that the page
// does not use leads back to the menu, and Right from the menu into the page.
FocusScope {
    id: root

    objectName: "homeScreen"
    property alias controller: controller
    // Set by the navigator while a page lies over this screen.
    property bool covered: false

    HomeController {
        id: controller
        context: AppContext
        covered: root.covered
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Escape) {
            event.accepted = true
            controller.requestExit()
        } else if (key === (root.LayoutMirroring.enabled ? Keyboard.ArrowRight : Keyboard.ArrowLeft)
                   && controller.menuVisible && !menu.activeFocus) {
            event.accepted = true
            menu.focusSelected()
        }
    }

    BackgroundWidget {
        anchors.fill: parent
        backgroundPicture: "bg_settings.png"
        coverUrl: controller.coverUrl

        Item {
            id: frame
            anchors.fill: parent

            HomePageArea {
                id: pageArea
                anchors.fill: parent
                anchors.leftMargin: controller.menuVisible ? 90 : 0
                anchors.rightMargin: controller.menuVisible ? 30 : 0
                controller: controller
                focus: true
            }

            // A click into the page area collapses the menu.
            TapHandler {
                enabled: controller.menuExpanded
                onTapped: controller.menuExpanded = false
            }

            Image {
                objectName: "homeLogo"
                visible: controller.menuVisible
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.top: parent.top
                anchors.topMargin: 12
                width: 100
                height: 60
                source: UiUtil.asset("logo.png")
                sourceSize.width: 200
                sourceSize.height: 120
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }

            HomeMenuView {
                id: menu
                visible: controller.menuVisible
                anchors.left: parent.left
                anchors.leftMargin: 0
                anchors.verticalCenter: parent.verticalCenter
                controller: controller
                onOpened: pageArea.takeFocus()
                onTowardsPage: pageArea.takeFocus()
            }
        }
    }

    AfterLayout {
        onAfterFirstLayout: menu.focusSelected()
    }
}
