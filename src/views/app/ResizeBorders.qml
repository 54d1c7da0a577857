pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// Bands along every edge and corner of the frameless window that resize it
// through the window system; absent while maximised or in full screen.
Item {
    id: root

    property int band: 6

    anchors.fill: parent
    visible: !WindowController.maximized && !WindowController.fullScreen

    component Band: MouseArea {
        required property int edges
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        onPressed: WindowController.startResize(edges)
    }

    Band { edges: Qt.TopEdge; cursorShape: Qt.SizeVerCursor
        x: root.band; width: root.width - 2 * root.band; height: root.band }
    Band { edges: Qt.BottomEdge; cursorShape: Qt.SizeVerCursor
        x: root.band; y: root.height - root.band; width: root.width - 2 * root.band; height: root.band }
    Band { edges: Qt.LeftEdge; cursorShape: Qt.SizeHorCursor
        y: root.band; width: root.band; height: root.height - 2 * root.band }
    Band { edges: Qt.RightEdge; cursorShape: Qt.SizeHorCursor
        x: root.width - root.band; y: root.band; width: root.band; height: root.height - 2 * root.band }
    Band { edges: Qt.TopEdge | Qt.LeftEdge; cursorShape: Qt.SizeFDiagCursor
        width: root.band * 2; height: root.band * 2 }
    Band { edges: Qt.BottomEdge | Qt.RightEdge; cursorShape: Qt.SizeFDiagCursor
        x: root.width - root.band * 2; y: root.height - root.band * 2; width: root.band * 2; height: root.band * 2 }
    Band { edges: Qt.TopEdge | Qt.RightEdge; cursorShape: Qt.SizeBDiagCursor
        x: root.width - root.band * 2; width: root.band * 2; height: root.band * 2 }
    Band { edges: Qt.BottomEdge | Qt.LeftEdge; cursorShape: Qt.SizeBDiagCursor
        y: root.height - root.band * 2; width: root.band * 2; height: root.band * 2 }
}
