pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The Record button of a player: a ring to start, and while the shown
// channel records a red dot with the elapsed time and the size; a click
// (or R, which the player routes to the controller) starts or stops.
Rectangle {
    id: root

    required property RecordNowController controller
    property bool compact: false

    objectName: "recordNowBadge"
    visible: controller.available && (!compact || controller.recording)
    width: row.implicitWidth + (compact ? 12 : 20)
    height: compact ? 24 : 36
    radius: height / 2
    color: mouse.containsMouse ? "#CC000000" : "#99000000"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        Rectangle {
            objectName: "recordDot"
            anchors.verticalCenter: parent.verticalCenter
            width: root.compact ? 10 : 14
            height: width
            radius: width / 2
            color: root.controller.recording ? "#E53935" : "transparent"
            border.color: "#E53935"
            border.width: 2
            SequentialAnimation on opacity {
                running: root.controller.recording
                loops: Animation.Infinite
                onRunningChanged: if (!running) parent.opacity = 1
                NumberAnimation { to: 0.35; duration: 700 }
                NumberAnimation { to: 1; duration: 700 }
            }
        }
        Text {
            objectName: "recordElapsed"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.controller.recording
            text: root.controller.elapsedText
            textFormat: Text.PlainText
            color: "white"
            font: AppFonts.sized(AppFonts.BodyMedium, root.compact ? 12 : 15)
        }
        Text {
            objectName: "recordSize"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.controller.recording && !root.compact
            text: root.controller.sizeText
            textFormat: Text.PlainText
            color: "#DDFFFFFF"
            font: AppFonts.sized(AppFonts.BodyMedium, 15)
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.controller.toggle()
    }
}
