import QtQuick
import Nuvarro

// One entry of the live screen's category column: the category text (the
// special categories by their own texts), the number of channels it holds
// and the selection bar. Hovered or keyboard-highlighted entries get the
// purple gradient and a white border.
Item {
    id: root

    required property string categoryId
    required property string title
    required property int itemCount
    property bool selected: false
    property bool highlighted: false
    readonly property bool hovered: mouse.containsMouse
    // The press-and-hold / drag gestures belong to the list; the row only reports them.
    signal clicked()
    signal hoveredIn()

    readonly property string shownTitle: categoryId === "all" ? qsTrId("all")
        : categoryId === "recent" ? qsTrId("recently_viewed")
        : categoryId === "favorites" ? qsTrId("favorite")
        : title

    readonly property color textColor: selected ? "white" : AppColors.textDim
    readonly property font textFont: selected ? AppFonts.withWeight(AppFonts.bodyLarge, AppFonts.fontWeightBold)
                                              : AppFonts.bodyLarge

    implicitHeight: 50
    implicitWidth: 200

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 8
        color: "transparent"
        border.color: root.hovered || root.highlighted ? "white" : "transparent"
        border.width: 1

        Loader {
            anchors.fill: parent
            anchors.margins: 1
            active: root.hovered || root.highlighted
            sourceComponent: PurpleGradient { radius: 7 }
        }

        Rectangle {
            objectName: "selectionBar"
            visible: root.selected
            width: 5
            height: 30
            radius: 2
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            color: AppColors.accentDeep
        }

        Item {
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.right: count.left
            anchors.rightMargin: 8
            height: parent.height

            // The scrolling title only where it may scroll (a search rebuilds every row).
            Text {
                objectName: "categoryTitle"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: !marquee.active
                text: root.shownTitle
                color: root.textColor
                font: root.textFont
                // Set, so that mirroring turns it for Latin titles too.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Loader {
                id: marquee
                anchors.fill: parent
                active: root.selected || root.hovered
                sourceComponent: MarqueeText {
                    objectName: "categoryTitle"
                    text: root.shownTitle
                    color: root.textColor
                    font: root.textFont
                }
            }
        }

        Text {
            id: count
            objectName: "categoryCount"
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.itemCount
            color: root.selected ? "white" : AppColors.textDim
            font: AppFonts.bodyMedium
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.NoButton
        onContainsMouseChanged: if (containsMouse) root.hoveredIn()
    }
}
