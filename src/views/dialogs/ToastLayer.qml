pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Nuvarro

// Floating notices: a pill for one second, horizontally centred; its bottom
// edge the caller's padding above the window's bottom, or just below the
// middle when none is given. A new notice replaces the one on screen.
//
// Dialogs live in the window's overlay, above every screen; a notice is a
// popup of the same overlay stacked over them, so that a dialog's own
// notices (a validation message, a wrong PIN) show above the dialog. It
// takes neither the focus nor the clicks of the dialog below.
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
            notice.open()
            timer.restart()
        }
    }

    Timer {
        id: timer
        objectName: "toastTimer"
        interval: 1000
        onTriggered: notice.close()
    }

    Popup {
        id: notice
        objectName: "toastPopup"
        // The overlay type comes from the templates: the style module does
        // not export it.
        parent: T.Overlay.overlay
        // Above every dialog, whenever it was opened.
        z: 1000
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: null
        width: layer.noticeWidth
        height: pill.implicitHeight
        x: (layer.width - width) / 2
        y: layer.height - height - (layer.bottomPadding >= 0 ? layer.bottomPadding : layer.height / 2 - 30)

        enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
        exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }

        contentItem: Rectangle {
            id: pill
            objectName: "toast"
            LayoutMirroring.enabled: false
            implicitHeight: text.implicitHeight + 30
            radius: height / 2
            color: AppColors.toast

            Text {
                id: text
                objectName: "toastText"
                textFormat: Text.PlainText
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
}
