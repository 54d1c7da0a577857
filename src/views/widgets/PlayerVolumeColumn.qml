pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Nuvarro

// The volume column of the player: up, a vertical slider over 0..200 % and
// down, on a dark translucent pill, with the volume in percent on top.
Rectangle {
    id: root

    required property PlayerControlBarController controller

    objectName: "volumeColumn"
    implicitWidth: 64
    implicitHeight: column.implicitHeight + 16
    radius: 32
    color: Qt.rgba(0, 0, 0, 0.55)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 4

        Text {
            objectName: "volumeText"
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: Math.round(root.controller.volume) + "%"
            color: AppColors.textDim
            font: AppFonts.sized(AppFonts.BodySmall, 12)
        }

        PlayerIconBtn {
            objectName: "volumeUpButton"
            icon: "ic_volume_up.svg"
            iconSize: 26
            onClicked: root.controller.volumeUp()
        }

        Slider {
            id: slider
            objectName: "volumeSlider"
            anchors.horizontalCenter: parent.horizontalCenter
            orientation: Qt.Vertical
            from: 0
            to: 1
            focusPolicy: Qt.NoFocus
            implicitWidth: 30
            implicitHeight: 150
            value: root.controller.volume / 200
            onMoved: root.controller.setVolumeFromSlider(value)

            background: Rectangle {
                x: (slider.width - width) / 2
                y: slider.topPadding
                width: 4
                height: slider.availableHeight
                radius: 2
                color: Qt.rgba(1, 1, 1, 0.2)

                PurpleGradient {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * slider.position
                    radius: 2
                }
            }
            handle: Rectangle {
                x: (slider.width - width) / 2
                y: slider.topPadding + slider.visualPosition * (slider.availableHeight - height)
                width: 14
                height: 14
                radius: 7
                color: "white"
                border.width: 3
                border.color: AppColors.accent
            }
        }

        PlayerIconBtn {
            objectName: "volumeDownButton"
            icon: "ic_volume_down.svg"
            iconSize: 26
            onClicked: root.controller.volumeDown()
        }
    }
}
