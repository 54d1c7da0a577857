import QtQuick
import Nuvarro

// The grid of the TV guide: the half-hour ruler, the fixed channel column,
// the programme cells of the rows in view and the now line, with its keys,
// clicks and wheel. Only the rows and cells in view exist: the controller
// changes their values in place when the grid scrolls. Mirrored layouts run
// time from right to left (cell places are given left to right and turned
// here).
FocusScope {
    id: grid
    objectName: "guideGrid"

    required property GuideGridController controller
    property real rowHeight: 64
    property real channelColumnWidth: 280
    readonly property bool mirrored: LayoutMirroring.enabled

    function updateViewport() {
        grid.controller.setViewport(body.width, body.height, grid.rowHeight)
    }
    onRowHeightChanged: updateViewport()
    Component.onCompleted: updateViewport()

    Keys.onPressed: (event) => {
        let key = event.key
        // Time runs from right to left in a mirrored grid.
        // R records wherever the letter sits on the keyboard's layout.
        if (Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat) === Keyboard.R)
            key = Qt.Key_R
        else if (grid.mirrored && key === Qt.Key_Left)
            key = Qt.Key_Right
        else if (grid.mirrored && key === Qt.Key_Right)
            key = Qt.Key_Left
        if (grid.controller.key(key, event.modifiers))
            event.accepted = true
    }

    // The ruler: half-hour marks over the time axis.
    Item {
        id: ruler
        objectName: "guideRuler"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: grid.channelColumnWidth
        anchors.top: parent.top
        height: 34
        clip: true

        Repeater {
            model: grid.controller.marks
            delegate: Item {
                id: mark
                required property var modelData
                x: grid.mirrored ? ruler.width - mark.modelData.x : mark.modelData.x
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
                    x: grid.mirrored ? -implicitWidth - 6 : 6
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
        width: grid.channelColumnWidth
        clip: true

        Repeater {
            model: grid.controller.rows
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
                y: slot * grid.rowHeight
                width: channelColumn.width - 6
                height: grid.rowHeight - 4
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
                        grid.controller.clickChannel(rowItem.slot)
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
        onWidthChanged: grid.updateViewport()
        onHeightChanged: grid.updateViewport()

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: (wheel) => {
                grid.controller.wheel(grid.mirrored ? -wheel.angleDelta.x : wheel.angleDelta.x, wheel.angleDelta.y,
                                 (wheel.modifiers & Qt.ShiftModifier) !== 0)
                wheel.accepted = true
            }
        }

        Repeater {
            model: grid.controller.cells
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
                required property bool reminded
                objectName: focused ? "guideFocusedCell" : "guideCell"
                x: (grid.mirrored ? body.width - cell.cellX - cell.cellWidth : cell.cellX) + 1
                y: slot * grid.rowHeight
                width: Math.max(1, cellWidth - 3)
                height: grid.rowHeight - 4
                radius: 6
                color: focused ? AppColors.accent
                               : gap ? "transparent"
                                     : onAir ? "#2E2552" : past ? "#10FFFFFF" : "#1CFFFFFF"
                border.color: gap ? "#22FFFFFF" : (cellMouse.containsMouse ? "white" : "transparent")
                border.width: 1

                Text {
                    id: cellTitle
                    anchors.left: parent.left
                    anchors.right: archiveMark.visible ? archiveMark.left : (bell.visible ? bell.left : parent.right)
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
                    visible: cell.width > 60 && grid.rowHeight > 50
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
                TintedIcon {
                    id: bell
                    objectName: "guideReminderBell"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    visible: cell.reminded && cell.width > 40
                    name: visible ? "ic_bell.svg" : ""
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
                        grid.controller.clickCell(cell.index)
                    }
                }
            }
        }

        // Now.
        Rectangle {
            objectName: "guideNowLine"
            visible: grid.controller.nowX >= 0
            x: (grid.mirrored ? body.width - grid.controller.nowX : grid.controller.nowX) - 1
            width: 2
            height: Math.min(body.height, grid.controller.visibleRows * grid.rowHeight)
            color: "#FF5252"
        }
    }
}
