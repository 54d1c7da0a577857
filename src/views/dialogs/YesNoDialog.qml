pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The yes/no confirmation: title, description and the two buttons. Yes
// closes and then confirms; No cancels and then closes. Left, Right and Tab
// highlight a button and Enter presses it, so it also works without a mouse.
DialogPopup {
    id: popup

    objectName: "yesNoDialog"
    dimColor: AppColors.confirmDim
    property int highlighted: -1

    function press(which: int) {
        if (which === 0)
            Dialogs.answerYes(popup.dialogId)
        else if (which === 1)
            Dialogs.answerNo(popup.dialogId)
    }

    contentItem: FocusScope {
        focus: true
        implicitWidth: 600
        implicitHeight: box.height + 40
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Keys.onPressed: (event) => {
            const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
            if (key === Keyboard.ArrowLeft || key === Keyboard.ArrowRight || key === Keyboard.Tab
                    || key === Keyboard.BackTab) {
                popup.highlighted = popup.highlighted === 0 ? 1 : 0
                event.accepted = true
            } else if (key === Keyboard.Enter || key === Keyboard.Space) {
                popup.press(popup.highlighted)
                event.accepted = true
            }
        }

        Rectangle {
            id: box
            objectName: "dialogBox"
            y: 40
            width: 600
            height: Math.max(popup.params.height, column.implicitHeight + 50)
            radius: 8
            color: AppColors.dialog
            border.width: 1
            border.color: AppColors.dialogBorder

            Column {
                id: column
                anchors { left: parent.left; right: parent.right; top: parent.top }
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                anchors.topMargin: 40

                Text {
                    objectName: "dialogTitle"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: popup.params.title
                    font: AppFonts.withWeight(AppFonts.headlineMedium, 800)
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: 20 }
                Text {
                    objectName: "dialogDescription"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: popup.params.description
                    font: AppFonts.withWeight(AppFonts.bodyLarge, 800)
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    lineHeight: 1.2
                }
                Item { width: 1; height: 30 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 80
                    NormalBtn {
                        objectName: "yesButton"
                        text: popup.params.yesText ? popup.params.yesText : qsTrId("yes")
                        highlighted: popup.highlighted === 0
                        onClicked: popup.press(0)
                    }
                    NormalBtn {
                        objectName: "noButton"
                        text: popup.params.noText ? popup.params.noText : qsTrId("no")
                        highlighted: popup.highlighted === 1
                        onClicked: popup.press(1)
                    }
                }
            }
        }
    }
}
