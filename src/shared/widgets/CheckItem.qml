pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A 50-pixel row with a title and a check mark; used by the choice panels.
Item {
    id: root

    required property string title
    required property bool checked
    property bool highlighted: false
    signal clicked()

    implicitWidth: 300
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: mouse.containsMouse || root.highlighted ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
    }

    Text {
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: mark.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        font: AppFonts.withWeight(AppFonts.sized(AppFonts.TitleMedium, 15), AppFonts.fontWeightBold)
        color: "white"
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    TintedIcon {
        id: mark
        objectName: "checkMark"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 25
        name: root.checked ? "check_on.png" : "check_off.png"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
