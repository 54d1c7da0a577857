pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The seek bar: the played part in the accent colour, the buffered part
// lighter, a knob at the position. A click or a drag seeks; while the knob is
// dragged it follows the pointer rather than the engine.
Item {
    id: root

    required property real position   // 0..1
    required property real buffered   // 0..1
    signal seekTo(real fraction)

    readonly property bool dragging: mouse.pressed
    readonly property real shown: dragging ? mouse.fraction : position

    objectName: "seekBar"
    implicitHeight: 20

    Rectangle {
        id: track
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: mouse.containsMouse || root.dragging ? 6 : 4
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.2)
        Behavior on height { NumberAnimation { duration: 100 } }

        Rectangle {
            objectName: "seekBuffered"
            width: parent.width * Math.max(root.buffered, root.shown)
            height: parent.height
            radius: parent.radius
            color: Qt.rgba(1, 1, 1, 0.35)
        }

        PurpleGradient {
            objectName: "seekPlayed"
            width: Math.max(parent.height, parent.width * root.shown)
            height: parent.height
            radius: parent.radius
            visible: root.shown > 0
        }
    }

    Rectangle {
        id: knob
        property real diameter: mouse.containsMouse || root.dragging ? 16 : 12
        width: diameter
        height: diameter
        radius: diameter / 2
        x: Math.max(0, Math.min(root.width - diameter, root.width * root.shown - diameter / 2))
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        border.width: 3
        border.color: AppColors.accent
        Behavior on diameter { NumberAnimation { duration: 100 } }
    }

    MouseArea {
        id: mouse
        property real fraction: 0
        anchors.fill: parent
        anchors.topMargin: -6
        anchors.bottomMargin: -6
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        preventStealing: true
        function follow(x: real) {
            fraction = Math.max(0, Math.min(1, x / Math.max(1, root.width)))
            root.seekTo(fraction)
        }
        onPressed: (event) => follow(event.x)
        onPositionChanged: (event) => { if (pressed) follow(event.x) }
    }
}
