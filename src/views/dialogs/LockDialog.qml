import QtQuick
import Nuvarro

// The PIN prompt in front of locked content, in the standard dialog frame.
AlertDialogFrame {
    id: popup

    objectName: "lockDialog"
    params: ({
        title: qsTrId("parent_control").toUpperCase(),
        height: 350, width: 400,
        bgColor: AppColors.dialog,
        padLeft: 15, padTop: 30, padRight: 15, padBottom: 10,
        titleFont: AppFonts.sized(AppFonts.TitleMedium, 20),
        content: pinComponent
    })

    Component {
        id: pinComponent
        PinCodeWidget { dialogId: popup.dialogId }
    }
}
