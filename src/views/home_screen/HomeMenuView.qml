pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The collapsible menu: round icons when collapsed (132 wide); under the
// pointer, or while the keyboard moves through it, it expands to 300 wide on
// a black panel and shows the titles. Up and Down move between entries,
// Enter or Space opens one.
FocusScope {
    id: root

    required property HomeController controller
    readonly property bool expanded: controller.menuExpanded

    // An entry was opened (its page now takes the focus), or the key
    // towards the page was pressed.
    signal opened()
    signal towardsPage()

    objectName: "homeMenu"
    width: expanded ? 300 : 132
    height: column.implicitHeight + 40
    Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    function focusSelected() {
        const entry = repeater.itemAt(root.controller.selectedIndex)
        if (entry)
            entry.forceActiveFocus()
    }

    function moveFocus(step: int) {
        root.controller.menuExpanded = true
        for (let i = 0; i < repeater.count; ++i) {
            if (repeater.itemAt(i).activeFocus) {
                repeater.itemAt((i + step + repeater.count) % repeater.count).forceActiveFocus()
                return
            }
        }
        focusSelected()
    }

    HoverHandler {
        id: hover
        onHoveredChanged: root.controller.menuExpanded = hovered
    }
    // Moving with the keyboard expands the menu; leaving it collapses it.
    onActiveFocusChanged: if (!activeFocus && !hover.hovered) controller.menuExpanded = false

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.ArrowDown || key === Keyboard.ArrowUp) {
            event.accepted = true
            root.moveFocus(key === Keyboard.ArrowDown ? 1 : -1)
        } else if (key === (root.LayoutMirroring.enabled ? Keyboard.ArrowLeft : Keyboard.ArrowRight)) {
            event.accepted = true
            root.controller.menuExpanded = hover.hovered
            root.towardsPage()
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        radius: 24
        color: "black"
        border.width: 2
        border.color: AppColors.menuBorder
        opacity: root.expanded ? 0.92 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: WindowController.large ? 14 : 10

        Repeater {
            id: repeater
            model: HomeMenuModel {}

            HomeMenuBtn {
                required property int index
                required property string titleId
                required property string picture
                width: column.width
                title: qsTrId(titleId)
                iconName: picture
                selected: root.controller.selectedIndex === index
                expanded: root.expanded
                objectName: "menuEntry_" + titleId
                onClicked: {
                    root.controller.onClick(index)
                    root.focusSelected()
                    root.opened()
                }
            }
        }
    }
}
