pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import QtQuick.Shapes

// One window button of the title bar with a drawn glyph: "minimize",
// "maximize", "restore" or "close".
Item {
    id: root

    required property string glyph
    property color glyphColor: "white"
    property color hoverColor: AppColors.buttonHover
    readonly property bool hovered: mouse.containsMouse
    signal clicked()

    implicitWidth: 54
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        color: root.hovered ? root.hoverColor : "transparent"
        opacity: mouse.pressed ? 0.8 : 1
        Behavior on color { ColorAnimation { duration: 100 } }
    }

    Shape {
        anchors.centerIn: parent
        width: 12
        height: 12
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: root.glyphColor
            strokeWidth: 1.3
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathSvg {
                path: root.glyph === "minimize" ? "M 0 6.5 L 12 6.5"
                    : root.glyph === "maximize" ? "M 0.5 0.5 L 11.5 0.5 L 11.5 11.5 L 0.5 11.5 Z"
                    : root.glyph === "restore" ? "M 0.5 3 L 9 3 L 9 11.5 L 0.5 11.5 Z M 3 3 L 3 0.5 L 11.5 0.5 L 11.5 9 L 9 9"
                    : "M 0.5 0.5 L 11.5 11.5 M 11.5 0.5 L 0.5 11.5"
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
