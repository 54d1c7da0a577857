pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import QtQuick.Shapes

// The back button of detail screens: a white arrow of size 30 that points
// against the reading direction.
CustomTextButton {
    id: root

    objectName: "backButton"

    Shape {
        id: arrow
        width: 30
        height: 30
        layer.enabled: true
        layer.samples: 4
        transform: Scale {
            origin.x: 15
            xScale: root.LayoutMirroring.enabled ? -1 : 1
        }

        ShapePath {
            strokeColor: root.foreground
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 25; startY: 15
            PathLine { x: 6; y: 15 }
            PathMove { x: 14; y: 6 }
            PathLine { x: 5; y: 15 }
            PathLine { x: 14; y: 24 }
        }
    }
}
