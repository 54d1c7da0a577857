pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A programme result: the channel's logo beside the programme's title, the
// channel's name and its times; a red dot while it is on air. A selected tile
// has a white border. Guide texts are shown as plain text.
Item {
    id: root

    required property string itemId
    required property string title
    required property string channelId
    required property string channelName
    required property string icon
    required property string time
    required property bool onAir
    property bool isSelected: false
    signal clicked()

    implicitWidth: 340
    implicitHeight: 110

    PurpleGradient {
        id: frame
        objectName: "programme-" + root.itemId
        anchors.fill: parent
        anchors.margins: 5
        radius: 6

        NetImage {
            id: logo
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 10
            width: 64
            height: 64
            source: root.icon
            fillMode: Image.PreserveAspectFit
            background: "transparent"
            placeholderName: "live_def_image.png"
        }
        Column {
            anchors.left: logo.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 4
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.title
                color: "white"
                font: AppFonts.withWeight(AppFonts.sized(AppFonts.TitleMedium, 17), AppFonts.fontWeightBold)
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.channelName
                color: "white"
                opacity: 0.85
                font: AppFonts.sized(AppFonts.BodyMedium, 14)
            }
            Row {
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: "#FF4D6D"
                    visible: root.onAir
                }
                Text {
                    textFormat: Text.PlainText
                    text: root.time
                    color: "white"
                    opacity: 0.85
                    font: AppFonts.sized(AppFonts.BodyMedium, 14)
                }
            }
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

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
