pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The PIN change panel: current PIN, new PIN, confirmation; OK / Cancel.
FocusScope {
    id: root

    property int dialogId: -1

    SettingLockController {
        id: controller
        objectName: "settingLockController"
        context: AppContext
        onFinished: Dialogs.close(root.dialogId)
    }

    AfterLayout { onAfterFirstLayout: current.forceActiveFocus() }

    function ok() { controller.submit(current.text, next.text, confirm.text) }

    Column {
        anchors.fill: parent
        spacing: 10

        Text { text: qsTrId("password"); font: AppFonts.bodyMedium; color: Qt.rgba(1, 1, 1, 0.7); textFormat: Text.PlainText }
        LockInputWidget {
            id: current
            objectName: "currentPin"
            width: parent.width
            valid: controller.currentValid
            focus: true
            onSubmitted: next.forceActiveFocus()
        }
        Text { text: qsTrId("net_pass"); font: AppFonts.bodyMedium; color: Qt.rgba(1, 1, 1, 0.7); textFormat: Text.PlainText }
        LockInputWidget {
            id: next
            objectName: "newPin"
            width: parent.width
            valid: controller.newValid
            onSubmitted: confirm.forceActiveFocus()
        }
        Text { text: qsTrId("confirm_password"); font: AppFonts.bodyMedium; color: Qt.rgba(1, 1, 1, 0.7); textFormat: Text.PlainText }
        LockInputWidget {
            id: confirm
            objectName: "confirmPin"
            width: parent.width
            valid: controller.confirmValid
            onSubmitted: root.ok()
        }
        Item { width: 1; height: 20 }
        Row {
            id: buttons
            width: parent.width
            // each button carries a 10 margin: 30 between the drawn buttons
            spacing: 10
            NormalBtn {
                objectName: "lockOk"
                text: qsTrId("ok").toUpperCase()
                buttonWidth: (buttons.width - 10) / 2 - 20
                buttonHeight: 50
                onClicked: root.ok()
            }
            NormalBtn {
                objectName: "lockCancel"
                text: qsTrId("cancel").toUpperCase()
                buttonWidth: (buttons.width - 10) / 2 - 20
                buttonHeight: 50
                color: AppColors.pinButton
                onClicked: Dialogs.close(root.dialogId)
            }
        }
    }
}
