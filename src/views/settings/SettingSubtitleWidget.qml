pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Nuvarro

// Subtitle appearance: on/off, size, text and background colour, with a
// preview; written on OK only.
FocusScope {
    id: root

    property int dialogId: -1
    property alias controller: controller

    focus: true

    SubtitleSettingsController {
        id: controller
        objectName: "subtitleSettingsController"
        context: AppContext
    }

    component SettingRow: Rectangle {
        id: row
        required property string icon
        required property string titleId
        default property alias control: slot.data
        width: parent ? parent.width : 0
        height: 60
        radius: 4
        color: Qt.rgba(1, 1, 1, 0.05)
        TintedIcon {
            id: rowIcon
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            name: row.icon
        }
        MarqueeText {
            anchors.left: rowIcon.right
            anchors.leftMargin: 12
            anchors.right: slot.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            height: 24
            text: qsTrId(row.titleId)
            font: AppFonts.sized(AppFonts.TitleMedium, 18)
        }
        Row {
            id: slot
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
        }
    }

    ColorWheelPicker {
        id: picker
        property bool background: false
        onPicked: (c) => {
            if (picker.background)
                controller.backgroundColor = c
            else
                controller.textColor = c
        }
        onCancelled: controller.cancelPick()
    }

    function pick(background: bool) {
        controller.beginPick(background)
        picker.background = background
        picker.title = qsTrId(background ? "select_background_color" : "select_subtitle_color")
        picker.start(background ? controller.backgroundColor : controller.textColor)
    }

    Column {
        id: column
        anchors.fill: parent
        spacing: 8

        SettingRow {
            icon: "subtitle.png"
            titleId: "enable_subtitles"
            Switch {
                id: enabledSwitch
                objectName: "subtitleSwitch"
                checked: controller.enabled
                onToggled: controller.enabled = checked
                indicator: Rectangle {
                    implicitWidth: 48
                    implicitHeight: 26
                    x: enabledSwitch.leftPadding
                    y: parent.height / 2 - height / 2
                    radius: 13
                    color: enabledSwitch.checked ? "#4CAF50" : "#5A5A5A"
                    Rectangle {
                        x: enabledSwitch.checked ? parent.width - width - 3 : 3
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        radius: 10
                        color: "white"
                    }
                }
            }
        }
        SettingRow {
            icon: "subtitle_size.png"
            titleId: "subtitel_size"
            Slider {
                id: sizeSlider
                objectName: "subtitleSizeSlider"
                width: 190
                from: 20
                to: 100
                stepSize: 10
                // A size from the player's own slider opens as it is.
                snapMode: Slider.SnapOnRelease
                value: controller.size
                onMoved: controller.size = value
            }
            Text {
                objectName: "subtitleSizeLabel"
                width: 52
                anchors.verticalCenter: parent.verticalCenter
                text: controller.sizeLabel(controller.size)
                font: AppFonts.bodyMedium
                color: "white"
            }
        }
        SettingRow {
            icon: "subtitle_color.png"
            titleId: "subtitel_color"
            Rectangle {
                objectName: "textColorSwatch"
                width: 45
                height: 45
                radius: 4
                color: controller.textColor
                border.color: Qt.rgba(1, 1, 1, 0.3)
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: root.pick(false) }
            }
        }
        SettingRow {
            icon: "subtitle_background.png"
            titleId: "subtitel_background"
            Rectangle {
                objectName: "backgroundColorSwatch"
                width: 45
                height: 45
                radius: 4
                color: controller.backgroundColor
                border.color: Qt.rgba(1, 1, 1, 0.3)
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: root.pick(true) }
            }
        }

        Item {
            width: parent.width
            height: column.height - 4 * 60 - 50 - 5 * column.spacing
            Rectangle {
                objectName: "subtitlePreview"
                anchors.centerIn: parent
                width: 350
                height: parent.height - 40
                color: controller.backgroundColor
                clip: true
                Text {
                    objectName: "subtitlePreviewText"
                    anchors.centerIn: parent
                    text: "Subtitle Test"
                    color: controller.textColor
                    font.family: AppFonts.family
                    font.pixelSize: controller.size
                }
            }
        }

        Row {
            id: buttons
            width: parent.width
            spacing: 30
            NormalBtn {
                objectName: "subtitleOk"
                text: qsTrId("ok")
                buttonWidth: (buttons.width - 30) / 2
                buttonHeight: 50
                onClicked: { controller.accept(); Dialogs.close(root.dialogId) }
            }
            NormalBtn {
                objectName: "subtitleCancel"
                text: qsTrId("cancel")
                buttonWidth: (buttons.width - 30) / 2
                buttonHeight: 50
                color: AppColors.pinButton
                onClicked: Dialogs.close(root.dialogId)
            }
        }
    }
}
