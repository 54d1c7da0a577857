pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import QtQuick.Controls
import QtQuick.Controls.Basic

// The modal layer every dialog shares: dims the window, blocks the screen
// below, and closes (without any callback) on a click outside or Escape.
// Its content always runs left to right, whatever the language.
//
// The keyboard focus (docs/focus.md): the topmost dialog holds it while it
// is open, even when the click that opened it lands on the screen below
// afterwards; when the dialog closes, the focus goes back to the item that
// had it before.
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

    FocusMemory {
        id: focusMemory
        item: popup.parent
    }

    // Takes the focus back when something below grabbed it while this is
    // the topmost dialog. A picker or menu opened from it keeps the focus.
    function holdFocus() {
        if (!popup.visible || Dialogs.topmostId !== popup.dialogId || !popup.contentItem)
            return
        // A popup of its own (a colour picker) keeps the focus it took. The
        // popup's own frame gets it back, and with it the control inside
        // that had it last.
        if (!focusMemory.inOpenPopup())
            popup.forceActiveFocus(Qt.PopupFocusReason)
    }

    // Once the change that moved the focus has settled.
    Timer {
        id: holdLater
        interval: 0
        onTriggered: popup.holdFocus()
    }

    Connections {
        target: popup.contentItem ? popup.contentItem.Window.window : null
        function onActiveFocusItemChanged() { holdLater.restart() }
    }

    onOpened: holdFocus()

    onClosed: {
        Dialogs.dismiss(popup.dialogId)
        focusMemory.restore()
        popup.destroy()
    }

    Connections {
        target: Dialogs
        function onClosed(id: int) {
            if (id === popup.dialogId)
                popup.close()
        }
    }

    Component.onCompleted: {
        focusMemory.remember()
        open()
    }
}
