pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One menu entry: a round icon (purple with a purple ring when selected,
// white on grey otherwise) and, while the menu is expanded, its title.
FocusScope {
    id: root

    required property string title
    required property string iconName
    required property bool selected
    required property bool expanded
    readonly property real circle: WindowController.large ? 55 : 50
    readonly property bool hovered: mouse.containsMouse
    signal clicked()

    activeFocusOnTab: true
    implicitHeight: circle + 8

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Enter || key === Keyboard.Space) {
            event.accepted = true
            root.clicked()
        }
    }

    Rectangle {
        id: focusBand
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 10
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.08)
        visible: root.activeFocus && root.expanded
    }

    Rectangle {
        id: disc
        // Anchored rather than placed by x, so that it mirrors right to left.
        anchors.left: parent.left
        anchors.leftMargin: 20 + (50 - root.circle) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: root.circle
        height: root.circle
        radius: width / 2
        color: root.selected ? AppColors.menuSelectedCircle : AppColors.menuIconCircle
        border.width: root.selected ? 2 : (root.activeFocus ? 2 : 0)
        border.color: root.selected ? AppColors.accent : Qt.rgba(1, 1, 1, 0.8)

        TintedIcon {
            anchors.centerIn: parent
            width: root.circle * 0.48
            height: width
            name: root.iconName
            color: root.selected ? AppColors.accent : "white"
        }
    }

    Text {
        objectName: "menuTitle"
        textFormat: Text.PlainText
        anchors.left: disc.right
        anchors.leftMargin: 18
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        font: AppFonts.sized(AppFonts.TitleLarge, WindowController.large ? 20 : 18)
        color: "white"
        opacity: root.expanded ? (root.hovered || root.activeFocus ? 1 : 0.6) : 0
        visible: opacity > 0
        elide: Text.ElideRight
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
