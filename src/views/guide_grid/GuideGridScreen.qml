import QtQuick
import Nuvarro

// The TV guide: the focused programme's details and the live preview on
// top, the live screen's categories, then the grid of channels against time
// with a half-hour ruler and the now line. Only the rows and cells in view
// exist; the controller moves their values when the grid scrolls. In
// right-to-left languages time runs from right to left.
FocusScope {
    id: root

    objectName: "guideGridScreen"
    // Given by the home screen's page area.
    property HomeController home: null
    property int entry: 0
    property alias controller: controller
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property real rowHeight: height >= 900 ? 64 : 54
    readonly property real channelColumnWidth: width >= 1500 ? 280 : 230

    focus: true

    GuideGridController {
        id: controller
        objectName: "guideGridController"
        context: AppContext
        home: root.home
    }
    // The preview pauses while a page lies over the home screen.
    Binding {
        target: controller.live
        property: "active"
        value: !(root.home && root.home.covered)
    }
    Connections {
        target: controller.live
        function onFullScreenChanged(on) {
            if (root.home)
                root.home.menuVisible = !on
            if (!on)
                grid.forceActiveFocus()
        }
    }
    Connections {
        target: controller
        function onReplayingChanged() {
            if (root.home)
                root.home.menuVisible = !controller.replaying
            if (!controller.replaying)
                grid.forceActiveFocus()
        }
    }

    Item {
        id: browsing
        anchors.fill: parent
        visible: !controller.live.fullScreen && !controller.replaying

        // --- details and preview --------------------------------------------------
        Item {
            id: top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 16
            height: Math.round(Math.min(300, root.height * 0.3))

            Item {
                id: previewFrame
                objectName: "guidePreviewFrame"
                anchors.right: parent.right
                anchors.top: parent.top
                height: parent.height
                width: Math.round(height * 16 / 9)
                layer.enabled: true
                layer.effect: RoundedMask { radius: 12 }

                Loader {
                    anchors.fill: parent
                    active: !controller.live.fullScreen && !controller.replaying && controller.live.hasChannel
                    sourceComponent: ChannelPlayer {
                        objectName: "guidePreviewPlayer"
                        engine: controller.live.engine
                        channel: controller.live.channel
                        isActive: controller.live.active
                        isEnabled: controller.live.channelAutoPlay
                        isPreview: true
                        canSkipNext: false
                        canSkipPrevious: false
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: controller.live.previewClicked()
                }
            }

            Column {
                id: details
                objectName: "guideDetails"
                anchors.left: parent.left
                // Clear of the home screen's logo in the corner.
                anchors.leftMargin: 36
                anchors.right: previewFrame.left
                anchors.rightMargin: 24
                anchors.top: parent.top
                spacing: 6

                Text {
                    objectName: "guideDetailsChannel"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: controller.focusChannel
                    color: AppColors.textDim
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font: AppFonts.titleSmall
                }
                Row {
                    spacing: 12
                    width: parent.width
                    Text {
                        objectName: "guideDetailsTime"
                        textFormat: Text.PlainText
                        text: controller.focusTime
                        color: "white"
                        font: AppFonts.titleMedium
                    }
                    Rectangle {
                        objectName: "guideCatchUpMark"
                        visible: controller.focusCatchUp
                        width: catchUpRow.implicitWidth + 16
                        height: catchUpRow.implicitHeight + 6
                        radius: height / 2
                        color: AppColors.accentDeep
                        Row {
                            id: catchUpRow
                            anchors.centerIn: parent
                            spacing: 6
                            TintedIcon { name: "ic_archive.svg"; width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                textFormat: Text.PlainText
                                text: qsTrId("catch_up")
                                color: "white"
                                font: AppFonts.bodySmall
                            }
                        }
                    }
                    Rectangle {
                        objectName: "guideLiveMark"
                        visible: controller.focusOnAir
                        width: liveText.implicitWidth + 16
                        height: liveText.implicitHeight + 6
                        radius: height / 2
                        color: "#C62828"
                        Text {
                            id: liveText
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: qsTrId("live_label")
                            color: "white"
                            font: AppFonts.bodySmall
                        }
                    }
                }
                Text {
                    objectName: "guideDetailsTitle"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: controller.focusTitle
                    color: "white"
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font: AppFonts.withWeight(AppFonts.headlineSmall, AppFonts.fontWeightBold)
                }
                Text {
                    objectName: "guideDetailsDescription"
                    textFormat: Text.PlainText
                    width: parent.width
                    height: Math.max(0, top.height - y)
                    text: controller.focusDescription
                    color: AppColors.textDim
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font: AppFonts.bodyLarge
                }
            }
        }

        // --- the live screen's categories ----------------------------------------
        ListView {
            id: categories
            objectName: "guideCategories"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: top.bottom
            anchors.topMargin: 12
            height: 40
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: controller.live.categories
            currentIndex: controller.live.selectedCategoryIndex
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                id: chip
                required property int index
                required property string title
                objectName: "guideCategory" + index
                readonly property bool selected: index === controller.live.selectedCategoryIndex
                height: 36
                width: chipText.implicitWidth + 28
                radius: 18
                color: selected ? AppColors.accent : (chipMouse.containsMouse ? "#33FFFFFF" : "#1AFFFFFF")
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: chip.title
                    color: "white"
                    font: AppFonts.bodyMedium
                }
                MouseArea {
                    id: chipMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: controller.chooseCategory(chip.index)
                }
            }
        }

        // --- the grid --------------------------------------------------------------
        GuideGridView {
            id: grid
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: categories.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            controller: controller
            rowHeight: root.rowHeight
            channelColumnWidth: root.channelColumnWidth
            focus: true
        }
    }

    // --- the whole window -------------------------------------------------------------
    Loader {
        objectName: "guideFullScreenLoader"
        anchors.fill: parent
        active: controller.live.fullScreen
        sourceComponent: ChannelPlayer {
            objectName: "guideFullScreenPlayer"
            focus: true
            engine: controller.live.engine
            channel: controller.live.channel
            isActive: controller.live.active
            isEnabled: controller.live.channelAutoPlay
            isPreview: false
            canSkipNext: controller.live.canSkipNext
            canSkipPrevious: controller.live.canSkipPrevious
            onExited: controller.live.exitFullScreen()
            onSkipRequested: (next) => controller.live.skip(next)
        }
        onLoaded: item.forceActiveFocus()
    }

    Loader {
        objectName: "guideReplayLoader"
        anchors.fill: parent
        active: controller.replaying
        sourceComponent: ChannelPlayer {
            objectName: "guideReplayPlayer"
            focus: true
            engine: controller.live.engine
            channel: controller.replayChannel
            program: true
            isActive: true
            isEnabled: true
            isPreview: false
            canSkipNext: false
            canSkipPrevious: false
            onExited: controller.closeReplay()
        }
        onLoaded: item.forceActiveFocus()
    }

    // The channel number being typed.
    Rectangle {
        objectName: "guideZapNumber"
        visible: controller.typedNumber !== ""
        z: 10
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 100
        width: zapText.implicitWidth + 40
        height: zapText.implicitHeight + 16
        radius: 8
        color: "#CC000000"

        Text {
            id: zapText
            anchors.centerIn: parent
            text: controller.typedNumber
            textFormat: Text.PlainText
            color: "white"
            font: AppFonts.sized(AppFonts.HeadlineLarge, 48)
        }
    }

    // The keys go to the grid once it is shown (the menu entry that opened
    // the page had them).
    AfterLayout {
        onAfterFirstLayout: grid.forceActiveFocus()
    }
}
