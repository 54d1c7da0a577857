pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import Qt5Compat.GraphicalEffects

// The raised, embossed look of tiles: a dark shadow down-right and a light
// one up-left, each offset, blurred and spread by `distance`. Place it
// behind the tile, filling it.
Item {
    id: root

    property color color: Qt.rgba(1, 1, 1, 0.24)
    property real distance: 2
    property color darkColor: Qt.rgba(0, 0, 0, 0.38)
    property real radius: 0

    Rectangle {
        id: shape
        anchors.fill: parent
        anchors.margins: -root.distance
        radius: root.radius + root.distance
        color: "black"
        visible: false
    }

    DropShadow {
        anchors.fill: shape
        source: shape
        horizontalOffset: root.distance
        verticalOffset: root.distance
        radius: root.distance * 2
        samples: Math.max(1, Math.ceil(root.distance * 4) + 1)
        color: root.darkColor
        transparentBorder: true
    }

    DropShadow {
        anchors.fill: shape
        source: shape
        horizontalOffset: -root.distance
        verticalOffset: -root.distance
        radius: root.distance * 2
        samples: Math.max(1, Math.ceil(root.distance * 4) + 1)
        color: root.color
        transparentBorder: true
    }
}
