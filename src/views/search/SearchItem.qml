pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A movie or series result: its cover filling the width and the title under
// it, scrolling while the tile is selected. A selected tile has a white border.
Item {
    id: root

    required property string itemId
    required property string title
    required property string icon
    property bool isSelected: false
    property bool largeLayout: true
    signal clicked()

    implicitWidth: 200
    implicitHeight: 320

    Item {
        anchors.fill: parent
        anchors.margins: 5

        NetImage {
            id: cover
            objectName: "content-" + root.itemId
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: Math.max(0, root.height - 100)
            source: root.icon
            placeholderName: "def_image.png"
            layer.enabled: true
            layer.effect: RoundedMask { radius: root.largeLayout ? 6 : 4 }
        }
        Rectangle {
            anchors.fill: cover
            radius: root.largeLayout ? 6 : 4
            color: "transparent"
            border.width: 2
            border.color: "white"
            visible: root.isSelected
        }
        MarqueeText {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: cover.bottom
            anchors.topMargin: 8
            height: 26
            text: root.title
            running: root.isSelected
            font: AppFonts.withWeight(AppFonts.sized(AppFonts.TitleMedium, 17), AppFonts.fontWeightBold)
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
