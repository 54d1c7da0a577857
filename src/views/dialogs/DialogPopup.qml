pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import QtQuick.Controls
import QtQuick.Controls.Basic

// The modal layer every dialog shares: dims the window, blocks the screen
// below, and closes (without any callback) on a click outside or Escape.
// Its content always runs left to right, whatever the language.
Popup {
    id: popup

    required property int dialogId
    required property var params
    property color dimColor: AppColors.alertDim

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    background: null

    Overlay.modal: Rectangle {
        color: popup.dimColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }

    onClosed: {
        Dialogs.dismiss(popup.dialogId)
        popup.destroy()
    }

    Connections {
        target: Dialogs
        function onClosed(id: int) {
            if (id === popup.dialogId)
                popup.close()
        }
    }

    Component.onCompleted: open()
}
