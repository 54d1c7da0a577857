pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The in-player strip of the season's episodes, over the bottom of the video.
// Left and Right move, Enter jumps, Escape or the arrow button closes; a
// click on a tile jumps to it. The rules are the player's.
FocusScope {
    id: root

    required property PlayerScreenController player
    readonly property bool large: width > 1400 && (Window.window ? Window.window.height > 800 : false)

    objectName: "episodeStrip"
    height: large ? 260 : 240

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        event.accepted = root.player.stripKey(key)
    }

    function scrollToCurrent() {
        const i = root.player.stripIndex
        if (i > 2)
            strip.positionViewAtIndex((i - 2) % Math.max(1, strip.count), ListView.Beginning)
        else
            strip.positionViewAtBeginning()
    }
    Connections {
        target: root.player
        function onStripChanged() { root.scrollToCurrent() }
    }
    onVisibleChanged: if (visible) scrollToCurrent()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.8)
    }
    MouseArea {
        anchors.fill: parent  // clicks between tiles stay here
    }

    ListView {
        id: strip
        objectName: "episodeStripList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: closeButton.top
        anchors.margins: 12
        orientation: ListView.Horizontal
        spacing: 12
        clip: true
        model: root.player.stripEpisodes
        delegate: Item {
            id: tile
            required property int index
            required property string title
            required property string icon
            readonly property bool selected: root.player.stripIndex === index
            objectName: "stripTile" + index
            height: strip.height
            width: height * 1.2
            Column {
                anchors.fill: parent
                spacing: 4
                NetImage {
                    width: parent.width
                    height: parent.height - name.height - 4
                    source: tile.icon
                }
                MarqueeText {
                    id: name
                    width: parent.width
                    height: 22
                    text: tile.title
                    font: AppFonts.withWeight(AppFonts.bodyLarge, AppFonts.fontWeightBold)
                }
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 2
                border.color: hover.containsMouse ? "#e53935" : tile.selected ? "white" : Qt.rgba(1, 1, 1, 0.2)
            }
            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.player.chooseStrip(tile.index)
            }
        }
    }

    PlayerIconBtn {
        id: closeButton
        objectName: "episodeStripClose"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        icon: "ic_chevron_down.svg"
        iconSize: 26
        onClicked: root.player.chooseStrip(-1)
    }
}
