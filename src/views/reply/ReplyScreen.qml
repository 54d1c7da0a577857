import QtQuick
import Nuvarro

// Catch-up: past programmes of the channels with an archive. Without a
// channel it browses categories and channels on the left with the chosen
// channel's programmes on the right; with a channel (the live screen's
// guide button) it is a page of that channel's programmes alone. Programmes
// are grouped by day; hovering a tile (or moving to it by the arrows) shows
// its details, clicking it (or Enter) replays it in the catch-up player,
// which fills the screen.
FocusScope {
    id: root

    // The channel whose programmes are shown (null: the browse form).
    required property var channel
    property HomeController home: null
    property alias controller: controller

    objectName: "replyScreen"
    focus: true

    ReplyController {
        id: controller
        objectName: "replyController"
        context: AppContext
        channel: root.channel
        // The player fills the window: the home screen hides its menu meanwhile.
        onPlayingChanged: {
            if (root.home)
                root.home.menuVisible = !controller.playing
            if (!controller.playing)
                root.restoreFocus()
        }
        onFocusCategory: (index) => {
            categoryList.currentIndex = index
            categoryList.forceActiveFocus()
        }
        onFocusChannel: (index) => {
            channelList.currentIndex = index
            channelList.forceActiveFocus()
        }
    }

    function restoreFocus() {
        if (controller.channelForm)
            backButton.forceActiveFocus()
        else if (controller.selectedChannelIndex >= 0 && channelList.count > 0)
            channelList.forceActiveFocus()
        else
            categoryList.forceActiveFocus()
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (controller.channelForm && key === Keyboard.Escape) {
            event.accepted = true
            controller.goBack()
        }
    }

    // The channel form is a page of its own and brings its frame.
    BackgroundWidget {
        anchors.fill: parent
        visible: controller.channelForm && !controller.playing
        backgroundPicture: "bg_settings.png"
    }

    Item {
        id: browsing
        anchors.fill: parent
        anchors.topMargin: controller.channelForm ? 50 : 0
        visible: !controller.playing

        LoadingWidget {
            objectName: "replyCatalogueLoading"
            visible: controller.catalogueLoading && !controller.channelForm
            size: 80
        }

        // --- categories and channels (browse form) -----------------------------
        Item {
            id: leftHalf
            objectName: "replyBrowsePane"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: controller.channelForm ? 0 : parent.width / 2
            visible: !controller.channelForm && !controller.catalogueLoading

            HeaderView {
                id: title
                objectName: "pageTitle"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                title: qsTrId("catch_up")
                topSpacing: 20
                bottomSpacing: 0
                leftSpacing: 10
            }

            ListView {
                id: categoryList
                objectName: "replyCategoryList"
                anchors.left: parent.left
                anchors.top: title.bottom
                anchors.topMargin: 16
                anchors.bottom: parent.bottom
                width: parent.width * 2 / 5
                clip: true
                focus: true
                model: controller.categories
                keyNavigationEnabled: true
                highlightFollowsCurrentItem: false
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: true
                KeyNavigation.right: channelList
                KeyNavigation.tab: channelList

                Keys.onPressed: (event) => {
                    const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
                    if (key === Keyboard.Enter) {
                        event.accepted = true
                        controller.activateCategory(currentIndex)
                    }
                }

                delegate: ChannelCategoryRow {
                    id: categoryRow
                    required property int index
                    width: ListView.view.width
                    selected: index === controller.selectedCategoryIndex
                    highlighted: ListView.isCurrentItem && ListView.view.activeFocus
                    onHoveredIn: ListView.view.currentIndex = index
                    // The row only reports the pointer; the click is taken here.
                    TapHandler {
                        onTapped: {
                            categoryList.currentIndex = categoryRow.index
                            categoryList.forceActiveFocus()
                            controller.activateCategory(categoryRow.index)
                        }
                    }
                }
            }

            ListView {
                id: channelList
                objectName: "replyChannelList"
                anchors.left: categoryList.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.top: categoryList.top
                anchors.bottom: parent.bottom
                clip: true
                model: controller.channels
                keyNavigationEnabled: true
                highlightFollowsCurrentItem: false
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: true
                KeyNavigation.left: categoryList
                KeyNavigation.right: dayTabs.visible ? dayTabs : tiles
                KeyNavigation.tab: dayTabs.visible ? dayTabs : tiles

                Keys.onPressed: (event) => {
                    const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
                    if (key === Keyboard.Enter) {
                        event.accepted = true
                        controller.activateChannel(currentIndex)
                    }
                }

                delegate: ChannelItem {
                    required property int index
                    width: ListView.view.width
                    isSelected: index === controller.selectedChannelIndex
                    highlighted: ListView.isCurrentItem && ListView.view.activeFocus
                    showArchiveIcon: controller.showArchiveIcon
                    onHoveredIn: ListView.view.currentIndex = index
                    onSelect: {
                        ListView.view.currentIndex = index
                        ListView.view.forceActiveFocus()
                        controller.activateChannel(index)
                    }
                }
            }
        }

        // --- the programme panel ------------------------------------------------
        Item {
            id: panel
            objectName: "replyPanel"
            anchors.left: leftHalf.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            visible: controller.channelForm || channelList.count > 0

            Column {
                id: head
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 20
                spacing: 8

                Row {
                    visible: controller.channelForm
                    spacing: 16
                    BackBtn {
                        id: backButton
                        objectName: "replyBackButton"
                        focus: controller.channelForm
                        onClicked: controller.goBack()
                        KeyNavigation.down: dayTabs.visible ? dayTabs : tiles
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("epg")
                        color: "white"
                        font: AppFonts.withWeight(AppFonts.headlineSmall, AppFonts.fontWeightBold)
                    }
                }

                Text {
                    objectName: "replyChannelName"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: controller.channelName
                    color: "white"
                    elide: Text.ElideRight
                    font: AppFonts.withWeight(AppFonts.titleLarge, AppFonts.fontWeightBold)
                }

                // The details of the tile under the pointer (the first one at start).
                Item {
                    objectName: "replyDetailTitleBox"
                    width: parent.width
                    height: 40
                    visible: controller.hasDetails
                    clip: true
                    Text {
                        id: detailTitle
                        objectName: "replyDetailTitle"
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        elide: Text.ElideRight
                        text: controller.detailTitle
                        color: "white"
                        font: AppFonts.withWeight(AppFonts.headlineSmall, AppFonts.fontWeightBold)
                    }
                }
                Row {
                    visible: controller.hasDetails
                    spacing: 8
                    Text { text: controller.detailStart; color: "#4CD964"; font: AppFonts.bodyMedium; textFormat: Text.PlainText }
                    Text { text: "-"; color: "white"; font: AppFonts.bodyMedium; textFormat: Text.PlainText }
                    Text { text: controller.detailEnd; color: "#FF5A5F"; font: AppFonts.bodyMedium; textFormat: Text.PlainText }
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        sourceSize.width: 32
                        sourceSize.height: 32
                        source: UiUtil.asset("timmer.png")
                    }
                    Text {
                        objectName: "replyDetailDuration"
                        textFormat: Text.PlainText
                        text: controller.detailDuration
                        color: "white"
                        font: AppFonts.bodyMedium
                    }
                }
                Text {
                    objectName: "replyDetailDescription"
                    textFormat: Text.PlainText
                    width: parent.width
                    visible: controller.hasDetails
                    text: controller.detailDescription
                    color: AppColors.textDim
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font: AppFonts.bodyMedium
                }
            }

            LoadingWidget {
                objectName: "replyProgramsLoading"
                anchors.top: head.bottom
                anchors.topMargin: 40
                anchors.horizontalCenter: parent.horizontalCenter
                visible: controller.loading
                size: 80
            }

            ListView {
                id: dayTabs
                objectName: "replyDayTabs"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: head.bottom
                anchors.topMargin: 16
                height: 44
                visible: !controller.loading && controller.days.length > 0
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: controller.days
                currentIndex: controller.selectedDayIndex
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
                activeFocusOnTab: true
                keyNavigationEnabled: false
                KeyNavigation.tab: tiles

                // Keys: the arrows along the tabs choose the day at once (mirrored
                // right to left); Down or Enter go to the day's programmes; Up
                // and the arrow past the first tab leave for the back button or
                // the channel list.
                Keys.onPressed: (event) => {
                    const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
                    const rtl = dayTabs.effectiveLayoutDirection === Qt.RightToLeft
                    const forward = key === (rtl ? Keyboard.ArrowLeft : Keyboard.ArrowRight)
                    const backward = key === (rtl ? Keyboard.ArrowRight : Keyboard.ArrowLeft)
                    const day = controller.selectedDayIndex
                    if (forward) {
                        event.accepted = true
                        if (day + 1 < dayTabs.count)
                            controller.selectDay(day + 1)
                    } else if (backward) {
                        event.accepted = true
                        if (day > 0)
                            controller.selectDay(day - 1)
                        else if (!controller.channelForm)
                            channelList.forceActiveFocus()
                    } else if (key === Keyboard.ArrowDown || key === Keyboard.Enter) {
                        event.accepted = true
                        if (tiles.count > 0)
                            tiles.forceActiveFocus()
                    } else if (key === Keyboard.ArrowUp) {
                        event.accepted = true
                        if (controller.channelForm)
                            backButton.forceActiveFocus()
                    }
                }

                delegate: Item {
                    id: tab
                    required property int index
                    required property string modelData
                    width: tabText.implicitWidth + 24
                    height: 44
                    Text {
                        id: tabText
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: controller.dayLabels[tab.index] ?? tab.modelData
                        color: tab.index === controller.selectedDayIndex ? "white" : AppColors.textDim
                        font: tab.index === controller.selectedDayIndex
                              ? AppFonts.withWeight(AppFonts.bodyLarge, AppFonts.fontWeightBold) : AppFonts.bodyLarge
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: tabText.implicitWidth
                        height: 3
                        radius: 1.5
                        color: AppColors.accent
                        visible: tab.index === controller.selectedDayIndex
                    }
                    // The keyboard's frame on the chosen tab while the tabs have the focus.
                    Rectangle {
                        objectName: "dayTabFocusFrame"
                        anchors.fill: parent
                        radius: 6
                        color: "transparent"
                        border.width: 2
                        border.color: AppColors.accent
                        visible: dayTabs.activeFocus && tab.index === controller.selectedDayIndex
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: controller.selectDay(tab.index)
                    }
                }
            }

            GridView {
                id: tiles
                objectName: "replyTiles"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: dayTabs.bottom
                anchors.topMargin: 12
                anchors.bottom: parent.bottom
                visible: !controller.loading
                clip: true
                cellWidth: Math.floor(width / (controller.channelForm ? 5 : 3))
                cellHeight: 150
                boundsBehavior: Flickable.StopAtBounds
                model: controller.programs
                // The keyboard's tile: moved by the arrows only (the pointer shows
                // a tile's details but leaves this where it is); its details show
                // while the tiles have the focus.
                onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, GridView.Contain)
                onActiveFocusChanged: if (activeFocus && currentIndex >= 0) controller.hoverProgram(currentIndex)
                Connections {
                    target: controller
                    // A new day or channel starts on its first tile.
                    function onDaysChanged() { tiles.currentIndex = 0 }
                }
                activeFocusOnTab: true
                keyNavigationEnabled: false

                // Keys: the arrows move between tiles (mirrored right to left),
                // Enter or Space replay the tile; Up from the first row goes to
                // the day tabs, the arrow past a row's first tile to the channel list.
                Keys.onPressed: (event) => {
                    const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
                    const columns = Math.max(1, Math.floor(tiles.width / tiles.cellWidth))
                    const rtl = tiles.effectiveLayoutDirection === Qt.RightToLeft
                    const at = Math.max(0, tiles.currentIndex)
                    let next = -1
                    if (key === Keyboard.Enter || key === Keyboard.Space) {
                        event.accepted = true
                        controller.clickProgram(at)
                        return
                    } else if (key === (rtl ? Keyboard.ArrowLeft : Keyboard.ArrowRight)) {
                        next = at + 1
                    } else if (key === (rtl ? Keyboard.ArrowRight : Keyboard.ArrowLeft)) {
                        if (at % columns === 0) {
                            event.accepted = true
                            if (!controller.channelForm)
                                channelList.forceActiveFocus()
                            return
                        }
                        next = at - 1
                    } else if (key === Keyboard.ArrowDown) {
                        next = at + columns
                    } else if (key === Keyboard.ArrowUp) {
                        if (at < columns) {
                            event.accepted = true
                            if (dayTabs.visible)
                                dayTabs.forceActiveFocus()
                            else if (controller.channelForm)
                                backButton.forceActiveFocus()
                            return
                        }
                        next = at - columns
                    } else {
                        return
                    }
                    event.accepted = true
                    if (next >= 0 && next < tiles.count) {
                        tiles.currentIndex = next
                        controller.hoverProgram(next)
                    }
                }

                delegate: ReplyProgramItem {
                    required property int index
                    width: tiles.cellWidth
                    height: tiles.cellHeight
                    isSelected: index === controller.selectedProgramIndex
                    keyboardFocus: tiles.activeFocus && index === tiles.currentIndex
                    onHoveredIn: controller.hoverProgram(index)
                    onTapped: controller.clickProgram(index)
                }
            }
            // An empty guide says why instead of leaving the page blank.
            Text {
                objectName: "guideMessage"
                anchors.centerIn: tiles
                width: Math.min(implicitWidth, tiles.width - 40)
                visible: !controller.loading && controller.guideMessage !== ""
                text: controller.guideMessage
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font: AppFonts.sized(AppFonts.BodyLarge, 20)
                color: "white"
            }
        }
    }

    // --- the catch-up player ------------------------------------------------------
    Loader {
        id: playerLoader
        objectName: "replyPlayerLoader"
        anchors.fill: parent
        active: controller.playing
        sourceComponent: ChannelPlayer {
            objectName: "replyPlayer"
            focus: true
            program: true
            channel: controller.selectedChannel
            isActive: true
            isEnabled: true
            isPreview: false
            disposePlayer: true
            onExited: controller.closePlayer()
        }
        onLoaded: item.forceActiveFocus()
    }
}
