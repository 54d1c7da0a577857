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
        // The pointer tints the tile; the frame is the keyboard's.
        color: Qt.rgba(1, 1, 1, pointer.containsMouse ? 0.16 : 0.1)
        border.width: root.selected ? 2 : 0
        border.color: "white"
    }

    // Icon and texts, clear of the mark's corner on either side: anchors
    // and rows follow the mirroring of right-to-left languages, so the room
    // kept on the right here is kept on the left there, where the mark goes.
    Row {
        id: body
        anchors.fill: parent
        anchors.margins: 10
        anchors.rightMargin: activeMark.width + activeMark.anchors.margins + 6
        spacing: 10

        TintedIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: root.addTile ? 50 : 60
            height: width
            name: root.addTile ? "ic_add.svg" : "ic_list.svg"
            color: root.addTile ? "white" : AppColors.amber
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: body.width - icon.width - body.spacing
            spacing: 4
            Text {
                objectName: "playlistName"
                textFormat: Text.PlainText
                width: parent.width
                text: root.addTile ? qsTrId("add_playlist") : root.name
                // Set, so that mirroring turns it: a Latin name in a
                // right-to-left layout starts beside the icon too.
                horizontalAlignment: Text.AlignLeft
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
        id: activeMark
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
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
