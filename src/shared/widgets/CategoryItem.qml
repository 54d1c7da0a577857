pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One entry of a category column: the category's text (the special
// categories by their localised names), its item count and, when selected,
// a purple bar. An adult category asks for the PIN before it opens.
Item {
    id: root

    required property string categoryId
    required property string title
    required property int count
    property bool selected: false
    property bool highlighted: false
    readonly property bool hovered: mouse.containsMouse
    readonly property string textId: UiUtil.categoryTextId(categoryId)
    signal selectRequested()

    function select() {
        if (UiUtil.isAdult(root.title))
            Dialogs.showLockAlert(() => root.selectRequested())
        else
            root.selectRequested()
    }

    implicitWidth: 300
    implicitHeight: 52

    Item {
        anchors.fill: parent
        anchors.margins: 3
        visible: root.highlighted || root.hovered

        PurpleGradient { anchors.fill: parent; radius: 8 }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: "white"
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 5
        height: 30
        radius: 2
        color: AppColors.accentDeep
        visible: root.selected
    }

    MarqueeText {
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.right: countText.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.textId !== "" ? qsTrId(root.textId) : root.title
        font: AppFonts.withWeight(AppFonts.titleMedium, root.selected ? AppFonts.fontWeightBold : AppFonts.fontWeightRegular)
        color: root.selected ? "white" : Qt.rgba(1, 1, 1, 0.75)
        running: root.selected || root.hovered
        horizontalAlignment: root.LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
    }

    Text {
        id: countText
        textFormat: Text.PlainText
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.count
        font: AppFonts.bodyMedium
        color: Qt.rgba(1, 1, 1, 0.6)
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.select()
    }
}
