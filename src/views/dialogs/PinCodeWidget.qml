pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The PIN prompt: the PIN field, a line for a wrong PIN and OK / Cancel.
// The right PIN closes the prompt and then unlocks.
FocusScope {
    id: root

    required property int dialogId

    PinCodeController {
        id: controller
        gate: AppContext.parentalGate
        onAccepted: Dialogs.unlock(root.dialogId)
        onRejected: {
            input.clear()
            input.forceActiveFocus()
        }
    }

    AfterLayout { onAfterFirstLayout: input.forceActiveFocus() }

    Column {
        anchors.fill: parent
        spacing: 14

        LockInputWidget {
            id: input
            width: parent.width
            focus: true
            onSubmitted: (pin) => controller.check(pin)
        }

        Text {
            objectName: "wrongPin"
            textFormat: Text.PlainText
            width: parent.width
            height: 16
            text: controller.wrongPin ? "Please Introduce Correct PIN" : ""
            font: AppFonts.bodySmall
            color: AppColors.invalid
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0
            NormalBtn {
                objectName: "pinOk"
                text: qsTrId("ok").toUpperCase()
                buttonWidth: 165
                buttonHeight: 50
                color: AppColors.pinButton
                onClicked: controller.check(input.text)
            }
            NormalBtn {
                objectName: "pinCancel"
                text: qsTrId("cancel").toUpperCase()
                buttonWidth: 165
                buttonHeight: 50
                color: AppColors.pinButton
                onClicked: Dialogs.close(root.dialogId)
            }
        }
    }
}
