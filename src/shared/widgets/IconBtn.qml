pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A focusable button with a white picture and a title beside it. Active: the
// purple gradient, a white border, a slightly larger picture and no margin;
// otherwise transparent with a faint border inside a margin of 5.
FocusScope {
    id: root

    required property string title
    required property string picture
    property real pictureWidth: 24
    property font font: AppFonts.titleMedium
    property bool active: false
    property real padding: 12
    readonly property bool hovered: mouse.containsMouse
    signal hoverChanged(bool inside)
    signal pressed()

    activeFocusOnTab: true
    implicitWidth: content.implicitWidth + padding * 2 + 10
    implicitHeight: Math.max(pictureWidth + 5, titleText.implicitHeight) + padding * 2 + 10

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Enter || key === Keyboard.Space) {
            event.accepted = true
            root.pressed()
        }
    }

    Item {
        id: frame
        anchors.fill: parent
        anchors.margins: root.active ? 0 : 5
        Behavior on anchors.margins { NumberAnimation { duration: 100 } }

        PurpleGradient {
            anchors.fill: parent
            radius: 8
            opacity: root.active ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 100 } }
        }

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: root.hovered && !root.active ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
            border.width: root.active || root.activeFocus ? 2 : 1
            border.color: root.active || root.activeFocus ? "white" : Qt.rgba(1, 1, 1, 0.15)
        }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: root.title === "" ? 0 : 10

            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.picture
                width: root.pictureWidth + (root.active ? 5 : 0)
                height: width
                Behavior on width { NumberAnimation { duration: 100 } }
            }
            Text {
                id: titleText
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                visible: root.title !== ""
                text: root.title
                font: root.font
                color: "white"
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: root.hoverChanged(containsMouse)
        onClicked: root.pressed()
    }
}
