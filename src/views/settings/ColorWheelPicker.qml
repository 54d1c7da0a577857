pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import Nuvarro

// A colour wheel in a light popup: hue around the wheel, saturation from
// the centre out, a brightness and an opacity slider below. Every change is
// reported at once (`picked`); Cancel or a click outside gives `cancelled`.
// By keyboard, as in the subtitle panel: Tab (Shift+Tab back) moves a white
// frame between the wheel, the brightness and the opacity slider. On the
// wheel Left/Right turn the hue and Up/Down the saturation; on a slider
// every arrow steps it by a tenth (Right and Up more). Enter confirms,
// Escape cancels. The keys stay with the popup: a slider dragged with the
// mouse becomes the framed one but never takes the focus.
Popup {
    id: root

    property string title: ""
    property color color: "white"
    signal picked(color color)
    signal cancelled()
    signal confirmed()

    property real hue: 0
    property real saturation: 0
    property real brightness: 1
    property real alpha: 1
    property bool done: false
    // The control the arrows act on: 0 the wheel, 1 brightness, 2 opacity.
    property int keyTarget: 0

    objectName: "colorPicker"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    background: Rectangle { radius: 8; color: "white" }

    function start(initial: color) {
        root.done = false
        root.keyTarget = 0
        root.hue = Math.max(0, initial.hsvHue)
        root.saturation = initial.hsvSaturation
        root.brightness = initial.hsvValue
        root.alpha = initial.a
        root.color = initial
        open()
    }
    function report() {
        root.color = Qt.hsva(root.hue, root.saturation, root.brightness, root.alpha)
        root.picked(root.color)
    }
    function confirm() {
        root.done = true
        root.confirmed()
        root.close()
    }
    // One of twelve hues a step; a grey first takes some colour so that a
    // turn shows.
    function turn(step: int) {
        root.hue = ((Math.round(root.hue * 12) + step) % 12 + 12) % 12 / 12
        if (root.saturation === 0)
            root.saturation = 1
        root.report()
    }
    function saturate(step: real) {
        root.saturation = Math.max(0, Math.min(1, Math.round((root.saturation + step) * 10) / 10))
        root.report()
    }
    function stepBrightness(step: real) {
        root.brightness = Math.max(0, Math.min(1, Math.round((root.brightness + step) * 10) / 10))
        root.report()
    }
    function stepOpacity(step: real) {
        root.alpha = Math.max(0, Math.min(1, Math.round((root.alpha + step) * 10) / 10))
        root.report()
    }
    // An arrow on the framed control: +1 is Right or Up, -1 Left or Down.
    // Right is "more" on screen, so a mirrored slider turns it round.
    function stepTarget(step: int, horizontal: bool) {
        if (root.keyTarget === 1)
            root.stepBrightness((horizontal && brightnessSlider.mirrored ? -step : step) * 0.1)
        else
            root.stepOpacity((horizontal && opacitySlider.mirrored ? -step : step) * 0.1)
    }
    onOpened: root.contentItem.forceActiveFocus()
    onClosed: if (!root.done) root.cancelled()

    contentItem: Column {
        spacing: 12
        focus: true
        Keys.onPressed: (event) => {
            const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
            if (key === Keyboard.Tab || key === Keyboard.BackTab) {
                const back = key === Keyboard.BackTab
                root.keyTarget = (root.keyTarget + (back ? 2 : 1)) % 3
            } else if (root.keyTarget !== 0 && (key === Keyboard.ArrowRight || key === Keyboard.ArrowUp))
                root.stepTarget(1, key === Keyboard.ArrowRight)
            else if (root.keyTarget !== 0 && (key === Keyboard.ArrowLeft || key === Keyboard.ArrowDown))
                root.stepTarget(-1, key === Keyboard.ArrowLeft)
            else if (key === Keyboard.ArrowRight)
                root.turn(1)
            else if (key === Keyboard.ArrowLeft)
                root.turn(-1)
            else if (key === Keyboard.ArrowUp)
                root.saturate(0.1)
            else if (key === Keyboard.ArrowDown)
                root.saturate(-0.1)
            else if (key === Keyboard.Enter || key === Keyboard.Space)
                root.confirm()
            else if (key === Keyboard.Escape)
                root.close()
            else
                return
            event.accepted = true
        }
        Text {
            objectName: "colorPickerTitle"
            textFormat: Text.PlainText
            text: root.title
            color: "black"
            font: AppFonts.titleMedium
        }
        Item {
            objectName: "colorWheelArea"
            readonly property bool highlighted: root.keyTarget === 0
            width: 260
            height: 260
            // The frame of the control the arrows act on.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -5
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: "black"
                visible: parent.highlighted
            }
            Rectangle {
                id: disc
                anchors.fill: parent
                radius: 130
                visible: false
            }
            ConicalGradient {
                id: wheel
                anchors.fill: parent
                source: disc
                angle: 90
                gradient: Gradient {
                    GradientStop { position: 0.000; color: "#FF0000" }
                    GradientStop { position: 0.167; color: "#FF00FF" }
                    GradientStop { position: 0.333; color: "#0000FF" }
                    GradientStop { position: 0.500; color: "#00FFFF" }
                    GradientStop { position: 0.667; color: "#00FF00" }
                    GradientStop { position: 0.833; color: "#FFFF00" }
                    GradientStop { position: 1.000; color: "#FF0000" }
                }
            }
            RadialGradient {
                anchors.fill: parent
                source: disc
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "white" }
                    GradientStop { position: 0.5; color: "transparent" }
                }
            }
            Rectangle {
                x: 130 + Math.cos(root.hue * 2 * Math.PI) * root.saturation * 130 - 8
                y: 130 - Math.sin(root.hue * 2 * Math.PI) * root.saturation * 130 - 8
                width: 16
                height: 16
                radius: 8
                color: "transparent"
                border.width: 2
                border.color: "black"
            }
            MouseArea {
                objectName: "colorWheel"
                anchors.fill: parent
                function pick(mx: real, my: real) {
                    const dx = mx - 130
                    const dy = 130 - my
                    let h = Math.atan2(dy, dx) / (2 * Math.PI)
                    root.hue = h < 0 ? h + 1 : h
                    root.saturation = Math.min(1, Math.sqrt(dx * dx + dy * dy) / 130)
                    root.report()
                }
                onPressed: (mouse) => { root.keyTarget = 0; pick(mouse.x, mouse.y) }
                onPositionChanged: (mouse) => pick(mouse.x, mouse.y)
            }
        }
        PickerSliderFrame {
            objectName: "brightnessFrame"
            highlighted: root.keyTarget === 1
            Slider {
                id: brightnessSlider
                objectName: "brightnessSlider"
                anchors.fill: parent
                from: 0
                to: 1
                value: root.brightness
                focusPolicy: Qt.NoFocus
                onPressedChanged: if (pressed) root.keyTarget = 1
                onMoved: { root.brightness = value; root.report() }
            }
        }
        PickerSliderFrame {
            objectName: "opacityFrame"
            highlighted: root.keyTarget === 2
            Slider {
                id: opacitySlider
                objectName: "opacitySlider"
                anchors.fill: parent
                from: 0
                to: 1
                value: root.alpha
                focusPolicy: Qt.NoFocus
                onPressedChanged: if (pressed) root.keyTarget = 2
                onMoved: { root.alpha = value; root.report() }
            }
        }
        Row {
            spacing: 10
            Rectangle { width: 40; height: 40; radius: 4; color: root.color; border.color: "#888888" }
            NormalBtn {
                objectName: "colorPickerOk"
                text: qsTrId("ok")
                buttonWidth: 100
                buttonHeight: 40
                onClicked: root.confirm()
            }
            NormalBtn {
                objectName: "colorPickerCancel"
                text: qsTrId("cancel")
                buttonWidth: 100
                buttonHeight: 40
                color: AppColors.pinButton
                onClicked: root.close()
            }
        }
    }

    // A slider's place, framed while the arrows act on it.
    component PickerSliderFrame: Rectangle {
        property bool highlighted: false
        width: 260
        height: 40
        radius: 6
        color: "transparent"
        border.width: highlighted ? 2 : 0
        border.color: "black"
    }
}
