pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One episode tile: picture with the watched part as a red bar, the
// "S1 E2" chip and the minutes, the title and two lines of overview.
Item {
    id: root

    required property string title
    required property string icon
    required property string overview
    required property int minutes
    required property real progress
    required property string label
    required property bool selected
    property string fallback: ""
    signal opened()

    Column {
        anchors.fill: parent
        spacing: 6

        Item {
            id: picture
            width: parent.width
            height: width / 1.2 * 0.62
            NetImage {
                anchors.fill: parent
                anchors.margins: 2
                source: root.icon !== "" ? root.icon : root.fallback
            }
            Rectangle {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 2
                width: Math.min(1, Math.max(0, root.progress)) * (parent.width - 4)
                height: 5
                color: "#e53935"
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 2
                border.color: root.selected || mouse.containsMouse ? "white" : Qt.rgba(1, 1, 1, 0.15)
                radius: 4
            }
        }
        Row {
            spacing: 8
            Rectangle {
                width: chip.implicitWidth + 14
                height: chip.implicitHeight + 4
                radius: height / 2
                color: AppColors.accentDeep
                Text {
                    id: chip
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: root.label
                    color: "white"
                    font: AppFonts.bodySmall
                }
            }
            Text {
                textFormat: Text.PlainText
                text: "• " + root.minutes + " Min"
                color: AppColors.textDim
                font: AppFonts.bodySmall
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: root.title
            color: "white"
            font: AppFonts.titleSmall
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: root.overview
            color: AppColors.textDim
            font: AppFonts.bodySmall
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.opened()
    }
}
