pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// Floating notices: a pill for one second, horizontally centred; its bottom
// edge the caller's padding above the window's bottom, or just below the
// middle when none is given. A new notice replaces the one on screen.
Item {
    id: layer

    property string message: ""
    property real bottomPadding: -1
    property real noticeWidth: 300

    anchors.fill: parent

    Connections {
        target: Dialogs
        function onToastRequested(message: string, bottomPadding: real, width: real) {
            layer.message = message
            layer.bottomPadding = bottomPadding
            layer.noticeWidth = width
            pill.opacity = 1
            timer.restart()
        }
    }

    Timer {
        id: timer
        interval: 1000
        onTriggered: pill.opacity = 0
    }

    Rectangle {
        id: pill
        objectName: "toast"
        LayoutMirroring.enabled: false
        width: layer.noticeWidth
        height: text.implicitHeight + 30
        x: (layer.width - width) / 2
        y: layer.height - height - (layer.bottomPadding >= 0 ? layer.bottomPadding : layer.height / 2 - 30)
        radius: height / 2
        color: AppColors.toast
        opacity: 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        Text {
            id: text
            objectName: "toastText"
            anchors.fill: parent
            anchors.margins: 15
            text: layer.message
            font: AppFonts.bodyLarge
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
    }
}
