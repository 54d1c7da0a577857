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

    objectName: "subtitlePanel"
    focus: true

    // Tab walks switch -> size -> text colour -> background colour -> OK ->
    // Cancel -> switch; Down and Up walk the same line without wrapping;
    // Left/Right step the size or move between the buttons; Enter or Space
    // acts on the one highlighted (0: switch, 1: size, 2: text colour,
    // 3: background colour, 4: OK, 5: Cancel).
    property int keyTarget: 0

    // The first frame can come late on a busy machine, after a quick user
    // already opened the colour picker: the picker keeps the keys then.
    AfterLayout {
        onAfterFirstLayout: if (!picker.opened) root.forceActiveFocus()
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Tab || key === Keyboard.BackTab) {
            root.keyTarget = (root.keyTarget + (key === Keyboard.BackTab ? 5 : 1)) % 6
        } else if (key === Keyboard.ArrowDown) {
            root.keyTarget = Math.min(root.keyTarget + 1, 5)
        } else if (key === Keyboard.ArrowUp) {
            root.keyTarget = Math.max(root.keyTarget - 1, 0)
        } else if (key === Keyboard.ArrowLeft || key === Keyboard.ArrowRight) {
            const step = key === Keyboard.ArrowRight ? 1 : -1
            if (root.keyTarget === 1)
                controller.size = Math.max(sizeSlider.from, Math.min(sizeSlider.to, controller.size + step * sizeSlider.stepSize))
            else if (root.keyTarget >= 4)
                root.keyTarget = step > 0 ? 5 : 4
            else
                return
        } else if (key === Keyboard.Enter || key === Keyboard.Space) {
            switch (root.keyTarget) {
            case 0: controller.enabled = !controller.enabled; break
            case 2: root.pick(false); break
            case 3: root.pick(true); break
            case 4: root.ok(); break
            case 5: Dialogs.close(root.dialogId); break
            default: return
            }
        } else {
            return
        }
        event.accepted = true
    }

    function ok() {
        controller.accept()
        Dialogs.close(root.dialogId)
    }

    SubtitleSettingsController {
        id: controller
        objectName: "subtitleSettingsController"
        context: AppContext
    }

    component SettingRow: Rectangle {
        id: row
        required property string icon
        required property string titleId
        property bool highlighted: false
        default property alias control: slot.data
        width: parent ? parent.width : 0
        height: 60
        radius: 4
        color: Qt.rgba(1, 1, 1, row.highlighted ? 0.12 : 0.05)
        border.width: row.highlighted ? 2 : 0
        border.color: "white"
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
        property bool forBackground: false
        onPicked: (c) => {
            if (picker.forBackground)
                controller.backgroundColor = c
            else
                controller.textColor = c
        }
        onCancelled: controller.cancelPick()
        // The panel takes the keys again once the picker is gone.
        onClosed: root.forceActiveFocus()
    }

    function pick(background: bool) {
        controller.beginPick(background)
        picker.forBackground = background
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
            highlighted: root.keyTarget === 0
            Switch {
                id: enabledSwitch
                objectName: "subtitleSwitch"
                focusPolicy: Qt.NoFocus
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
            highlighted: root.keyTarget === 1
            Slider {
                id: sizeSlider
                objectName: "subtitleSizeSlider"
                width: 190
                focusPolicy: Qt.NoFocus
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
                textFormat: Text.PlainText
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
            highlighted: root.keyTarget === 2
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
            highlighted: root.keyTarget === 3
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
                    textFormat: Text.PlainText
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
            // each button carries a 10 margin: 30 between the drawn buttons
            spacing: 10
            NormalBtn {
                objectName: "subtitleOk"
                highlighted: root.keyTarget === 4
                text: qsTrId("ok")
                buttonWidth: (buttons.width - 10) / 2 - 20
                buttonHeight: 50
                onClicked: root.ok()
            }
            NormalBtn {
                objectName: "subtitleCancel"
                highlighted: root.keyTarget === 5
                text: qsTrId("cancel")
                buttonWidth: (buttons.width - 10) / 2 - 20
                buttonHeight: 50
                color: AppColors.pinButton
                onClicked: Dialogs.close(root.dialogId)
            }
        }
    }
}
