pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A page title: large, white at 60 %, with the given spacing around it.
Item {
    id: root

    required property string title
    property real topSpacing: 20
    property real bottomSpacing: 20
    property real leftSpacing: 20

    implicitHeight: label.implicitHeight + topSpacing + bottomSpacing

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: root.leftSpacing
        anchors.rightMargin: 20
        anchors.topMargin: root.topSpacing
        text: root.title
        font: AppFonts.sized(AppFonts.HeadlineMedium, 38)
        color: Qt.rgba(1, 1, 1, 0.6)
        elide: Text.ElideRight
    }
}
