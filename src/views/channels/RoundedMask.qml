pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects

// A layer effect that rounds the corners of what it is applied to (the video
// of the live preview).
OpacityMask {
    id: root

    property real radius: 12

    maskSource: Item {
        width: root.width
        height: root.height
        Rectangle {
            anchors.fill: parent
            radius: root.radius
        }
    }
}
