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
        FocusScope {
            id: grid
            objectName: "guideGrid"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: categories.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            focus: true

            Keys.onPressed: (event) => {
                let key = event.key
                // Time runs from right to left in a mirrored grid.
                if (root.mirrored && key === Qt.Key_Left)
                    key = Qt.Key_Right
                else if (root.mirrored && key === Qt.Key_Right)
                    key = Qt.Key_Left
                if (controller.key(key, event.modifiers))
                    event.accepted = true
            }

            // The ruler: half-hour marks over the time axis.
            Item {
                id: ruler
                objectName: "guideRuler"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: root.channelColumnWidth
                anchors.top: parent.top
                height: 34
                clip: true

                Repeater {
                    model: controller.marks
                    delegate: Item {
                        id: mark
                        required property var modelData
                        x: root.mirrored ? ruler.width - mark.modelData.x : mark.modelData.x
                        height: ruler.height
                        Rectangle {
                            width: 1
                            height: mark.modelData.hour ? 12 : 7
                            anchors.bottom: parent.bottom
                            color: AppColors.textDim
                        }
                        Text {
                            objectName: "guideRulerMark"
                            textFormat: Text.PlainText
                            x: root.mirrored ? -implicitWidth - 6 : 6
                            anchors.top: parent.top
                            text: mark.modelData.label
                            color: mark.modelData.hour ? "white" : AppColors.textDim
                            font: AppFonts.bodyMedium
                        }
                    }
                }
            }

            // The fixed channel column.
            Item {
                id: channelColumn
                objectName: "guideChannelColumn"
                anchors.left: parent.left
                anchors.top: ruler.bottom
                anchors.bottom: parent.bottom
                width: root.channelColumnWidth
                clip: true

                Repeater {
                    model: controller.rows
                    delegate: Rectangle {
                        id: rowItem
                        required property int slot
                        required property int number
                        required property string name
                        required property string icon
                        required property bool locked
                        required property bool current
                        required property bool focused
                        objectName: "guideChannel" + slot
                        x: 0
                        y: slot * root.rowHeight
                        width: channelColumn.width - 6
                        height: root.rowHeight - 4
                        radius: 8
                        color: focused ? "#3A2A5C" : "#14FFFFFF"
                        border.color: current ? AppColors.accent : "transparent"
                        border.width: 1

                        Text {
                            id: numberText
                            anchors.left: parent.left
                            anchors.leftMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(40, implicitWidth)
                            textFormat: Text.PlainText
                            text: rowItem.number
                            color: AppColors.textDim
                            horizontalAlignment: Text.AlignLeft
                            font: AppFonts.bodyLarge
                        }
                        Image {
                            id: logo
                            anchors.left: numberText.right
                            anchors.leftMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 30
                            property string failedIcon: ""
                            source: rowItem.icon !== "" && rowItem.icon !== failedIcon ? rowItem.icon : UiUtil.asset("logo.png")
                            onStatusChanged: if (status === Image.Error && source.toString() === rowItem.icon) failedIcon = rowItem.icon
                            sourceSize.width: 80
                            sourceSize.height: 60
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                        }
                        TintedIcon {
                            id: lock
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            visible: rowItem.locked
                            name: rowItem.locked ? "ic_lock.svg" : ""
                            width: 16
                            height: 16
                        }
                        Text {
                            objectName: "guideChannelName"
                            anchors.left: logo.right
                            anchors.leftMargin: 10
                            anchors.right: lock.visible ? lock.left : parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: rowItem.name
                            color: "white"
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font: rowItem.focused ? AppFonts.withWeight(AppFonts.bodyLarge, AppFonts.fontWeightBold) : AppFonts.bodyLarge
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                grid.forceActiveFocus()
                                controller.clickChannel(rowItem.slot)
                            }
                        }
                    }
                }
            }

            // The programmes.
            Item {
                id: body
                objectName: "guideBody"
                anchors.left: channelColumn.right
                anchors.right: parent.right
                anchors.top: ruler.bottom
                anchors.bottom: parent.bottom
                clip: true
                onWidthChanged: root.updateViewport()
                onHeightChanged: root.updateViewport()

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    onWheel: (wheel) => {
                        controller.wheel(root.mirrored ? -wheel.angleDelta.x : wheel.angleDelta.x, wheel.angleDelta.y,
                                         (wheel.modifiers & Qt.ShiftModifier) !== 0)
                        wheel.accepted = true
                    }
                }

                Repeater {
                    model: controller.cells
                    delegate: Rectangle {
                        id: cell
                        required property int index
                        required property int slot
                        required property real cellX
                        required property real cellWidth
                        required property string title
                        required property string time
                        required property bool gap
                        required property bool onAir
                        required property bool past
                        required property bool catchUp
                        required property bool focused
                        objectName: focused ? "guideFocusedCell" : "guideCell"
                        x: (root.mirrored ? body.width - cell.cellX - cell.cellWidth : cell.cellX) + 1
                        y: slot * root.rowHeight
                        width: Math.max(1, cellWidth - 3)
                        height: root.rowHeight - 4
                        radius: 6
                        color: focused ? AppColors.accent
                                       : gap ? "transparent"
                                             : onAir ? "#2E2552" : past ? "#10FFFFFF" : "#1CFFFFFF"
                        border.color: gap ? "#22FFFFFF" : (cellMouse.containsMouse ? "white" : "transparent")
                        border.width: 1

                        Text {
                            id: cellTitle
                            anchors.left: parent.left
                            anchors.right: archiveMark.visible ? archiveMark.left : parent.right
                            anchors.leftMargin: 10
                            anchors.rightMargin: 8
                            anchors.top: parent.top
                            anchors.topMargin: 7
                            visible: cell.width > 24
                            textFormat: Text.PlainText
                            text: cell.title
                            color: cell.past && !cell.focused ? AppColors.textDim : "white"
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font: AppFonts.withWeight(AppFonts.bodyLarge, AppFonts.fontWeightMedium)
                        }
                        Text {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 10
                            anchors.rightMargin: 8
                            anchors.top: cellTitle.bottom
                            anchors.topMargin: 2
                            visible: cell.width > 60 && root.rowHeight > 50
                            textFormat: Text.PlainText
                            text: cell.time
                            color: cell.focused ? "white" : AppColors.textDim
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font: AppFonts.bodySmall
                        }
                        TintedIcon {
                            id: archiveMark
                            anchors.right: parent.right
                            anchors.rightMargin: 6
                            anchors.top: parent.top
                            anchors.topMargin: 8
                            visible: cell.catchUp && cell.width > 60
                            name: visible ? "ic_archive.svg" : ""
                            width: 14
                            height: 14
                        }
                        MouseArea {
                            id: cellMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                grid.forceActiveFocus()
                                controller.clickCell(cell.index)
                            }
                        }
                    }
                }

                // Now.
                Rectangle {
                    objectName: "guideNowLine"
                    visible: controller.nowX >= 0
                    x: (root.mirrored ? body.width - controller.nowX : controller.nowX) - 1
                    width: 2
                    height: Math.min(body.height, controller.visibleRows * root.rowHeight)
                    color: "#FF5252"
                }
            }
        }
    }

    function updateViewport() {
        controller.setViewport(body.width, body.height, root.rowHeight)
    }
    onRowHeightChanged: updateViewport()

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

    Component.onCompleted: updateViewport()
    // The keys go to the grid once it is shown (the menu entry that opened
    // the page had them).
    AfterLayout {
        onAfterFirstLayout: grid.forceActiveFocus()
    }
}
