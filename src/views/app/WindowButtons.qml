pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// Minimise, maximise or restore, and close. Close sends the window's close
// request, which the current screen answers with the exit confirmation.
// Right to left, the row sits at the left edge with close first.
Row {
    id: root

    objectName: "windowButtons"

    WindowButton {
        objectName: "minimizeButton"
        glyph: "minimize"
        onClicked: WindowController.minimize()
    }
    WindowButton {
        objectName: "maximizeButton"
        glyph: WindowController.maximized ? "restore" : "maximize"
        onClicked: WindowController.toggleMaximize()
    }
    WindowButton {
        objectName: "closeButton"
        glyph: "close"
        hoverColor: AppColors.closeHover
        onClicked: WindowController.requestClose()
    }
}
