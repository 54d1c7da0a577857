pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A small copy button: puts `text` on the clipboard and shows `message`.
Item {
    id: root

    required property string text
    property string message: ""
    signal copyRequested(string text, string message)

    implicitWidth: 40
    implicitHeight: 40

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: mouse.containsMouse ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
    }
    TintedIcon {
        anchors.centerIn: parent
        width: 24
        height: 24
        name: "ic_copy.svg"
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.copyRequested(root.text, root.message)
    }
}
