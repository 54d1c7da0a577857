pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One tile of the playlist screen: a playlist (name, address with its
// passwords masked, the active one checked) or the "add" tile.
FocusScope {
    id: root

    required property string name
    required property string shownUrl
    required property bool current
    required property bool addTile
    property bool selected: false
    signal hovered()
    signal clicked()

    height: 90

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Enter) {
            event.accepted = true
            root.clicked()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.1)
        border.width: root.selected ? 2 : 0
        border.color: "white"
    }

    Row {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: root.addTile ? 50 : 60
            height: width
            name: root.addTile ? "ic_add.svg" : "ic_list.svg"
            color: root.addTile ? "white" : AppColors.amber
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 80
            spacing: 4
            Text {
                objectName: "playlistName"
                width: parent.width
                text: root.addTile ? qsTrId("add_playlist") : root.name
                font: AppFonts.withWeight(AppFonts.sized(AppFonts.TitleMedium, 20), AppFonts.fontWeightBold)
                color: root.selected ? AppColors.amber : "white"
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            MarqueeText {
                objectName: "playlistUrl"
                visible: !root.addTile
                width: parent.width
                height: 20
                text: root.shownUrl
                font: AppFonts.bodyMedium
                running: root.selected
            }
        }
    }

    // The active playlist.
    Rectangle {
        objectName: "activeMark"
        visible: root.current
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        width: 26
        height: 26
        radius: 13
        color: "black"
        border.width: 2
        border.color: "#4CAF50"
        TintedIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            name: "ic_check.svg"
            color: "#4CAF50"
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.hovered()
        onClicked: root.clicked()
    }
}
