pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The application's own title bar, 50 high: a drag area with the logo and
// the product name (drag moves the window, a double click maximises or
// restores it) and the window buttons. Like a system caption it follows the
// desktop's light or dark preference; the rest of the player stays dark.
Rectangle {
    id: root

    objectName: "titleBar"
    readonly property color foreground: WindowController.prefersDark ? "white" : "#1A1A1A"
    implicitHeight: 50
    color: WindowController.prefersDark ? AppColors.titleBar : AppColors.titleBarLight
    Behavior on color { ColorAnimation { duration: 200 } }

    Item {
        id: dragArea
        objectName: "titleDragArea"
        anchors { left: parent.left; right: buttons.left; top: parent.top; bottom: parent.bottom }

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Image {
                anchors.verticalCenter: parent.verticalCenter
                height: 30
                width: 50
                source: UiUtil.asset("logo.png")
                sourceSize.width: 100
                sourceSize.height: 60
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: "Nuvarro IPTV Player"
                font.family: AppFonts.family
                font.pixelSize: 12
                font.weight: Font.Bold
                font.letterSpacing: 0.7
                color: root.foreground
            }
        }

        DragHandler {
            target: null
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            onActiveChanged: if (active) WindowController.startMove()
        }
        TapHandler {
            onDoubleTapped: WindowController.toggleMaximize()
        }
    }

    WindowButtons {
        id: buttons
        glyphColor: root.foreground
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }
}
