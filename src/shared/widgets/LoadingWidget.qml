pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The busy spinner: a ring of white circles fading along the ring, one turn
// every 1.2 seconds, centred in its parent.
Item {
    id: root

    property real size: 80
    property color color: "white"

    anchors.centerIn: parent
    implicitWidth: size
    implicitHeight: size

    Item {
        id: ring
        anchors.fill: parent

        Repeater {
            model: 12

            Rectangle {
                id: dot
                required property int index
                readonly property real angle: index / 12 * 2 * Math.PI
                width: root.size * 0.14
                height: width
                radius: width / 2
                color: root.color
                opacity: 0.15 + 0.85 * (index / 11)
                x: root.size / 2 + Math.cos(angle) * (root.size / 2 - width / 2) - width / 2
                y: root.size / 2 + Math.sin(angle) * (root.size / 2 - width / 2) - height / 2
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
