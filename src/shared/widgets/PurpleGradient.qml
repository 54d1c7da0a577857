pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import Qt5Compat.GraphicalEffects

// The diagonal purple gradient of active and hovered controls, clipped to
// rounded corners.
Item {
    id: root

    property real radius: 0

    Rectangle {
        id: mask
        anchors.fill: parent
        radius: root.radius
        visible: false
    }

    LinearGradient {
        anchors.fill: parent
        source: mask
        start: Qt.point(0, 0)
        end: Qt.point(root.width, root.height)
        gradient: Gradient {
            GradientStop { position: 0.0; color: AppColors.gradientStart }
            GradientStop { position: 1.0; color: AppColors.gradientEnd }
        }
    }
}
