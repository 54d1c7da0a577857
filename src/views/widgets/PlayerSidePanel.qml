pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Nuvarro

// The player's side panel: play speed, picture-in-picture corner, subtitle
// size and aspect. A choice closes the panel (the controller decides); the
// size slider leaves it open.
Rectangle {
    id: root

    required property PlayerControlBarController controller

    objectName: "sidePanel"
    width: 300
    height: 630
    radius: 14
    color: Qt.rgba(0.055, 0.06, 0.1, 0.94)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    // Clicks inside the panel stay here.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    component Heading: Text {
        width: parent.width
        color: "white"
        font: AppFonts.titleMedium
        elide: Text.ElideRight
    }

    component Choice: Rectangle {
        id: choice
        required property string label
        required property bool current
        signal chosen()
        width: 84
        height: 40
        radius: 20
        color: current ? "transparent" : hover.containsMouse ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(1, 1, 1, 0.06)
        border.width: current ? 0 : 1
        border.color: Qt.rgba(1, 1, 1, 0.12)

        PurpleGradient {
            anchors.fill: parent
            radius: parent.radius
            visible: choice.current
        }
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            text: choice.label
            color: "white"
            elide: Text.ElideRight
            font: AppFonts.withWeight(AppFonts.sized(AppFonts.TitleSmall, 13),
                                      choice.current ? AppFonts.fontWeightBold : AppFonts.fontWeightMedium)
        }
        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: choice.chosen()
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 22
        spacing: 14

        Heading { text: qsTrId("play_speed") }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.controller.speedChoices()
                Choice {
                    required property var modelData
                    objectName: "speed_" + modelData.label
                    width: (parent.width - 16) / 3
                    label: modelData.label
                    current: Math.abs(root.controller.speed - modelData.value) < 0.001
                    onChosen: root.controller.chooseSpeed(modelData.value)
                }
            }
        }

        Item { width: 1; height: 8 }
        Heading { text: qsTrId("pip_position") }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.controller.pipCornerChoices()
                Choice {
                    required property var modelData
                    objectName: "pip_" + modelData.value
                    width: parent.width
                    label: qsTrId(modelData.textKey)
                    current: root.controller.pipCorner === modelData.value
                    onChosen: root.controller.choosePipCorner(modelData.value)
                }
            }
        }

        Item { width: 1; height: 8 }
        Heading {
            objectName: "subtitleSizeTitle"
            text: qsTrId("subtitel_size") + " (" + Math.round(root.controller.subtitleSize) + ")"
        }
        Slider {
            id: size
            objectName: "subtitleSizeSlider"
            width: parent.width
            from: 20
            to: 100
            stepSize: 8
            snapMode: Slider.SnapAlways
            focusPolicy: Qt.NoFocus
            value: root.controller.subtitleSize
            onMoved: root.controller.setSubtitleSize(value)

            background: Rectangle {
                x: size.leftPadding
                y: size.topPadding + size.availableHeight / 2 - height / 2
                width: size.availableWidth
                height: 4
                radius: 2
                color: Qt.rgba(1, 1, 1, 0.2)
                PurpleGradient {
                    width: size.visualPosition * parent.width
                    height: parent.height
                    radius: 2
                }
            }
            handle: Rectangle {
                x: size.leftPadding + size.visualPosition * (size.availableWidth - width)
                y: size.topPadding + size.availableHeight / 2 - height / 2
                width: 18
                height: 18
                radius: 9
                color: "white"
                border.width: 3
                border.color: AppColors.accent
            }
        }
        Row {
            width: parent.width
            Text {
                textFormat: Text.PlainText
                width: parent.width / 2
                text: "20"
                color: AppColors.textDim
                font: AppFonts.bodySmall
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width / 2
                horizontalAlignment: Text.AlignRight
                text: "100"
                color: AppColors.textDim
                font: AppFonts.bodySmall
            }
        }

        Item { width: 1; height: 8 }
        Heading { text: qsTrId("aspect_rate") }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: ["16 : 9", "4 : 3"]
                Choice {
                    required property string modelData
                    required property int index
                    objectName: "aspect_" + index
                    width: (parent.width - 8) / 2
                    label: modelData
                    current: root.controller.aspectIndex === index
                    onChosen: root.controller.chooseAspect(index)
                }
            }
        }
    }
}
