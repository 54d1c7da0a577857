pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A channel result: its logo fitted on the purple gradient, the name under
// it and a heart for favourites. A selected tile has a white border.
Item {
    id: root

    required property string itemId
    required property string title
    required property string icon
    required property bool liked
    property bool isSelected: false
    signal clicked()

    implicitWidth: 250
    implicitHeight: 200

    Item {
        anchors.fill: parent
        anchors.margins: 5

        PurpleGradient {
            id: frame
            objectName: "content-" + root.itemId
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: Math.max(0, root.height - 60)
            radius: 6

            NetImage {
                anchors.fill: parent
                anchors.margins: 16
                source: root.icon
                fillMode: Image.PreserveAspectFit
                background: "transparent"
                placeholderName: "live_def_image.png"
            }
            TintedIcon {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                width: 18
                height: 18
                visible: root.liked
                name: "ic_heart.svg"
                color: "#FF4D6D"
            }
        }
        Rectangle {
            anchors.fill: frame
            radius: 6
            color: "transparent"
            border.width: 2
            border.color: "white"
            visible: root.isSelected
        }
        MarqueeText {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: frame.bottom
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
