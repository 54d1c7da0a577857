pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The framed dialog: a title line and the caller's panel in a dark box of
// the caller's size, 10 below the centre line of the window.
DialogPopup {
    id: popup

    objectName: "alertDialog"
    dimColor: AppColors.alertDim

    contentItem: Item {
        implicitWidth: popup.params.width
        implicitHeight: popup.params.height + 10
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Rectangle {
            id: box
            objectName: "dialogBox"
            y: 10
            width: popup.params.width
            height: popup.params.height
            radius: 8
            color: popup.params.bgColor
            border.width: 1.5
            border.color: AppColors.dialog

            TextEdit {
                id: title
                objectName: "dialogTitle"
                textFormat: TextEdit.PlainText
                anchors { left: parent.left; right: parent.right; top: parent.top }
                anchors.leftMargin: 15
                anchors.rightMargin: 15
                anchors.topMargin: 10 + 15
                text: popup.params.title
                font: popup.params.titleFont
                color: "white"
                horizontalAlignment: TextEdit.AlignHCenter
                wrapMode: TextEdit.Wrap
                readOnly: true
                selectByMouse: true
                selectionColor: AppColors.accent
            }

            Loader {
                id: panel
                anchors {
                    left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom
                    leftMargin: popup.params.padLeft
                    rightMargin: popup.params.padRight
                    topMargin: 10 + popup.params.padTop
                    bottomMargin: 10 + popup.params.padBottom
                }
                focus: true
                sourceComponent: popup.params.content ?? null
                // A panel that declares `dialogId` learns its own dialog, so
                // that it closes itself and never whatever lies on top.
                onLoaded: if (item && "dialogId" in item) item.dialogId = popup.dialogId
            }
        }
    }
}
