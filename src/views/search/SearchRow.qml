pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One result row of the search screen: a title over a sideways list of
// tiles. The list creates tiles only for the part that shows.
Column {
    id: root

    required property int row
    required property string title
    property alias model: list.model
    property alias delegate: list.delegate
    property alias list: list
    property real tileWidth: 200
    property real tileHeight: 320

    width: parent ? parent.width : 0
    spacing: 8

    Text {
        textFormat: Text.PlainText
        // Full width, so that the title starts where the tiles start in
        // either reading direction.
        width: root.width
        horizontalAlignment: Text.AlignLeft
        text: root.title
        color: "white"
        font: AppFonts.withWeight(AppFonts.headlineSmall, AppFonts.fontWeightBold)
    }

    ListView {
        id: list
        objectName: root.objectName + "List"
        width: parent.width
        height: root.tileHeight
        orientation: ListView.Horizontal
        clip: true
        reuseItems: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        highlightFollowsCurrentItem: false
        keyNavigationEnabled: false
    }
}
