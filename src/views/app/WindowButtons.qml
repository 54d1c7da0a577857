pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// Minimise, maximise or restore, and close. Close sends the window's close
// request, which the current screen answers with the exit confirmation.
// Right to left, the row sits at the left edge with close first.
Row {
    id: root

    objectName: "windowButtons"
    property color glyphColor: "white"

    WindowButton {
        objectName: "minimizeButton"
        glyph: "minimize"
        glyphColor: root.glyphColor
        onClicked: WindowController.minimize()
    }
    WindowButton {
        objectName: "maximizeButton"
        glyph: WindowController.maximized ? "restore" : "maximize"
        glyphColor: root.glyphColor
        onClicked: WindowController.toggleMaximize()
    }
    WindowButton {
        id: closeButton
        objectName: "closeButton"
        glyph: "close"
        glyphColor: closeButton.hovered ? "white" : root.glyphColor
        hoverColor: AppColors.closeHover
        onClicked: WindowController.requestClose()
    }
}
