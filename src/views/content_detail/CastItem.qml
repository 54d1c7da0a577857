pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One person of the cast row: picture above the name, a white border when selected.
Item {
    id: root

    required property string name
    required property string icon
    required property bool selected
    property bool large: false
    signal hovered()
    signal opened()

    width: height * 0.6

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: 6
        border.width: 2
        border.color: root.selected ? "white" : "transparent"
    }
    Column {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4
        NetImage {
            width: parent.width
            height: (parent.height - 4) * 10 / 11
            source: root.icon
            placeholderName: "ic_person.svg"
            errorName: "ic_person.svg"
        }
        Text {
            objectName: "castName"
            textFormat: Text.PlainText
            width: parent.width
            height: (parent.height - 4) / 11
            text: root.name
            color: "white"
            font: AppFonts.sized(AppFonts.BodyMedium, root.large ? 15 : 13)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: root.hovered()
        onClicked: root.opened()
    }
}
