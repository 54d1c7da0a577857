pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// Why a player has no signal, in words, low over the no-signal picture.
Rectangle {
    id: root

    required property string text

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: parent.height * 0.12
    width: Math.min(label.implicitWidth + 40, parent.width - 40)
    height: label.implicitHeight + 20
    radius: 8
    color: "#B3000000"

    Text {
        id: label
        objectName: "noSignalReasonText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.parent ? root.parent.width - 80 : implicitWidth)
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font: AppFonts.sized(AppFonts.BodyLarge, 18)
        color: "white"
    }
}
