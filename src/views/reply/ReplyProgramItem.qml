pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One archived programme of the catch-up panel: title, a thin rule, the
// duration, the start (green) and the end (red). The selected tile has the
// dark red gradient and a white border; the one the keyboard is on has an
// accent frame. Entering selects it, a click replays it (the grid's keys do
// the same).
Item {
    id: root

    required property string title
    required property string startText
    required property string endText
    required property string durationText
    property bool isSelected: false
    property bool keyboardFocus: false
    signal hoveredIn()
    signal tapped()

    implicitWidth: 220
    implicitHeight: 120

    Rectangle {
        anchors.fill: parent
        anchors.margins: 5
        radius: 8
        border.width: 1
        border.color: root.isSelected ? "white" : Qt.rgba(1, 1, 1, 0.12)
        gradient: Gradient {
            GradientStop { position: 0; color: root.isSelected ? "#8A1020" : Qt.rgba(1, 1, 1, 0.04) }
            GradientStop { position: 1; color: root.isSelected ? "#3A0610" : Qt.rgba(1, 1, 1, 0.02) }
        }

        Column {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 6

            MarqueeText {
                objectName: "tileTitle"
                width: parent.width
                height: 24
                text: root.title
                running: root.isSelected
                font: AppFonts.withWeight(AppFonts.titleMedium, AppFonts.fontWeightBold)
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.2)
            }
            Row {
                spacing: 6
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    sourceSize.width: 32
                    sourceSize.height: 32
                    source: UiUtil.asset("timmer.png")
                }
                Text {
                    objectName: "tileDuration"
                    textFormat: Text.PlainText
                    text: root.durationText
                    color: "white"
                    font: AppFonts.bodyMedium
                }
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: root.startText
                color: "#4CD964"
                elide: Text.ElideRight
                font: AppFonts.bodySmall
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: root.endText
                color: "#FF5A5F"
                elide: Text.ElideRight
                font: AppFonts.bodySmall
            }
        }
    }

    Rectangle {
        objectName: "tileFocusFrame"
        anchors.fill: parent
        anchors.margins: 1
        radius: 11
        color: "transparent"
        border.width: 3
        border.color: AppColors.accent
        visible: root.keyboardFocus
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.hoveredIn()
        onClicked: root.tapped()
    }
}
