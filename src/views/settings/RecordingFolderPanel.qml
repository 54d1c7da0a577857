pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The folder recordings go to, typed as a path, with OK / Cancel. Empty
// keeps the videos folder (shown as the hint). The path is checked as it is
// typed (red border) and again by OK, which stores only a folder that can
// take recordings.
FocusScope {
    id: root

    property int dialogId: -1
    // Its own rules object: the panel is built outside the settings page.
    readonly property SettingController controller: SettingController { context: AppContext }

    focus: true

    readonly property bool pathValid: root.controller.recordingFolderProblem(input.text) === ""

    // Tab walks the field -> OK -> Cancel -> the field (0, 1, 2); Enter in
    // the field is OK.
    property int keyTarget: 0
    onKeyTargetChanged: if (keyTarget === 0) input.field.forceActiveFocus(); else root.forceActiveFocus()

    AfterLayout { onAfterFirstLayout: input.field.forceActiveFocus() }

    function ok() {
        if (root.controller.setRecordingFolder(input.text))
            Dialogs.close(root.dialogId)
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Tab || key === Keyboard.BackTab) {
            root.keyTarget = (root.keyTarget + (key === Keyboard.BackTab ? 2 : 1)) % 3
        } else if (key === Keyboard.Enter || key === Keyboard.Space) {
            if (root.keyTarget === 2)
                Dialogs.close(root.dialogId)
            else
                root.ok()
        } else {
            return
        }
        event.accepted = true
    }

    NormalInputWidget {
        id: input
        objectName: "recordingFolderInput"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        label: ""
        text: root.controller.recordingFolder()
        hint: root.controller.defaultRecordingFolder()
        valid: root.pathValid
    }

    Row {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        spacing: 10
        NormalBtn {
            objectName: "panelOk"
            highlighted: root.keyTarget === 1
            enabled: root.pathValid
            text: qsTrId("ok").toUpperCase()
            buttonWidth: (buttons.width - 10) / 2 - 20
            buttonHeight: 50
            onClicked: root.ok()
        }
        NormalBtn {
            objectName: "panelCancel"
            highlighted: root.keyTarget === 2
            text: qsTrId("cancel").toUpperCase()
            buttonWidth: (buttons.width - 10) / 2 - 20
            buttonHeight: 50
            color: AppColors.pinButton
            onClicked: Dialogs.close(root.dialogId)
        }
    }
}
