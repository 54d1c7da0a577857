pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A round focusable button, at least 60 across: amber with a blue foreground
// while the pointer is over it (or it has the keyboard focus), transparent
// otherwise. The content reads `foreground` for its colour.
FocusScope {
    id: root

    default property alias content: holder.data
    readonly property bool hovered: mouse.containsMouse
    readonly property color foreground: hovered || activeFocus ? AppColors.amberForeground : "white"
    signal clicked()

    activeFocusOnTab: true
    implicitWidth: Math.max(60, holder.childrenRect.width + 24)
    implicitHeight: Math.max(60, holder.childrenRect.height + 24)

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Enter || key === Keyboard.Space) {
            event.accepted = true
            root.clicked()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: root.hovered || root.activeFocus ? AppColors.amber : "transparent"
        Behavior on color { ColorAnimation { duration: 120 } }
    }

    Item {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
