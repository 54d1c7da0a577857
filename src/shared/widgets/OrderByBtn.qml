pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Nuvarro

// The sort drop-down of movie and series lists: an icon and the text of the
// order in force; its menu lists the sort orders, the one in force in the
// accent colour. Mouse: click to open, click an entry. Keyboard: Enter,
// Space or Down opens; Up/Down move, Enter chooses, Escape closes.
// `changed(index)` fires with the entry's position (the sort order's index).
FocusScope {
    id: root

    // The order in force; the owner sets it (its starting sort order).
    property int currentIndex: 0
    readonly property var textIds: UiUtil.contentOrderTextIds()
    readonly property string currentText: root.currentIndex >= 0 && root.currentIndex < root.textIds.length
                                          ? qsTrId(root.textIds[root.currentIndex]) : ""
    readonly property bool menuOpen: menu.opened
    readonly property bool hovered: mouse.containsMouse
    signal changed(int index)

    function openMenu() {
        menu.highlightedIndex = Math.max(0, root.currentIndex)
        menu.open()
    }

    function choose(index: int) {
        if (index < 0 || index >= root.textIds.length)
            return
        menu.close()
        root.currentIndex = index
        root.changed(index)
        root.forceActiveFocus()
    }

    objectName: "orderByBtn"
    activeFocusOnTab: true
    implicitWidth: row.implicitWidth + 36
    implicitHeight: 50

    Keys.onReturnPressed: root.openMenu()
    Keys.onEnterPressed: root.openMenu()
    Keys.onSpacePressed: root.openMenu()
    Keys.onDownPressed: root.openMenu()

    Rectangle {
        anchors.fill: parent
        radius: 25
        color: Qt.rgba(1, 1, 1, root.hovered || root.activeFocus ? 0.08 : 0.02)
        border.width: 1
        border.color: root.activeFocus || root.menuOpen ? Qt.rgba(1, 1, 1, 0.5) : Qt.rgba(1, 1, 1, 0.12)
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            name: "ic_sort.svg"
        }
        Text {
            objectName: "orderByText"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.currentText
            font: AppFonts.bodyLarge
            color: "white"
        }
        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: "ic_chevron_down.svg"
            rotation: root.menuOpen ? 180 : 0
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: menu.opened ? menu.close() : root.openMenu()
    }

    Popup {
        id: menu
        objectName: "orderByMenu"

        // The row the keyboard points at.
        property int highlightedIndex: 0

        y: root.height + 6
        // Hangs from the button's outer edge, which lies towards the window's middle.
        x: root.LayoutMirroring.enabled ? 0 : root.width - width
        width: Math.max(root.width, 260)
        padding: 6
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
            radius: 10
            color: "white"
        }

        contentItem: Column {
            id: entries
            focus: true
            LayoutMirroring.enabled: root.LayoutMirroring.enabled
            LayoutMirroring.childrenInherit: true

            Keys.onUpPressed: menu.highlightedIndex = Math.max(0, menu.highlightedIndex - 1)
            Keys.onDownPressed: menu.highlightedIndex = Math.min(root.textIds.length - 1, menu.highlightedIndex + 1)
            Keys.onReturnPressed: root.choose(menu.highlightedIndex)
            Keys.onEnterPressed: root.choose(menu.highlightedIndex)
            Keys.onSpacePressed: root.choose(menu.highlightedIndex)

            Repeater {
                model: root.textIds

                Item {
                    id: entry
                    required property int index
                    required property string modelData
                    readonly property bool chosen: entry.index === root.currentIndex

                    objectName: "orderByEntry" + entry.index
                    width: entries.width
                    height: 44

                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: Qt.rgba(0.49, 0.17, 0.64, 0.12)
                        visible: entry.index === menu.highlightedIndex
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId(entry.modelData)
                        font: AppFonts.withWeight(AppFonts.bodyLarge,
                                                  entry.chosen ? AppFonts.fontWeightBold : AppFonts.fontWeightRegular)
                        color: entry.chosen ? AppColors.accentDeep : "#222222"
                        horizontalAlignment: root.LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onEntered: menu.highlightedIndex = entry.index
                        onClicked: root.choose(entry.index)
                    }
                }
            }
        }
    }
}
