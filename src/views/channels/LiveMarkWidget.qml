pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The small red "Live" badge of programmes on air.
Rectangle {
    objectName: "liveMark"
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: "#E53935"

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: "Live"
        color: "white"
        font: AppFonts.withWeight(AppFonts.sized(AppFonts.BodySmall, 11), AppFonts.fontWeightBold)
    }
}
