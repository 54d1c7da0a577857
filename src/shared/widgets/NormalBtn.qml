pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The standard mouse button: the given size with 10 free on every side.
// Grey with the base colour at rest, the purple gradient under the pointer;
// a label that does not fit scrolls sideways. It takes no keyboard focus
// (screens drive it through their own key maps).
Item {
    id: root

    required property string text
    property real buttonWidth: 150
    property real buttonHeight: 40
    property real radius: 8
    property color color: AppColors.confirmButton
    property color borderColor: "transparent"
    property font font: AppFonts.bodyLarge
    property color textColor: "white"
    property Component leading
    property Component trailing
    // Set by a screen that highlights the button from the keyboard.
    property bool highlighted: false
    // Wider than buttonWidth when the label needs it (a label that changes,
    // or a longer translation), so that it shows whole instead of scrolling.
    property bool fitLabel: false
    readonly property real labelWidth: label.implicitWidth + 16 + 4 + (root.leading ? 30 : 0) + (root.trailing ? 30 : 0)
    readonly property bool hovered: mouse.containsMouse
    signal clicked()

    implicitWidth: (fitLabel ? Math.max(buttonWidth, labelWidth) : buttonWidth) + 20
    implicitHeight: buttonHeight + 20

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.margins: 10
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0.0; color: AppColors.gradientGreyTop }
            GradientStop { position: 1.0; color: AppColors.gradientGreyBottom }
        }
        border.color: root.borderColor
        border.width: root.borderColor.a > 0 ? 1 : 0

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: root.color
            opacity: 0.8
        }

        PurpleGradient {
            anchors.fill: parent
            radius: root.radius
            opacity: root.hovered || root.highlighted ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        Row {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, box.width - 16)
            spacing: 6

            Loader { sourceComponent: root.leading; anchors.verticalCenter: parent.verticalCenter }
            MarqueeText {
                id: label
                objectName: "buttonLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, box.width - 16 - (root.leading ? 30 : 0) - (root.trailing ? 30 : 0))
                text: root.text
                font: root.font
                color: root.textColor
                horizontalAlignment: Text.AlignHCenter
            }
            Loader { sourceComponent: root.trailing; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: box
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
