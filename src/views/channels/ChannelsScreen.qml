import QtQuick
import Nuvarro

// Live television: categories and channels on the left, the selected channel
// in a small preview with its next programmes on the right. Choosing the
// selected channel again, or clicking the preview, plays it in the whole
// window; leaving that returns here with the lists scrolled to the channel.
FocusScope {
    id: root

    objectName: "channelsScreen"
    // Given by the home screen's page area.
    property HomeController home: null
    property int entry: 0
    property alias controller: controller

    focus: true

    // Numeric zapping: digits (and Backspace, and Enter while a number is
    // typed) that no list, search box or player took.
    Keys.onPressed: (event) => {
        if (!event.isAutoRepeat && controller.zapKey(event.key))
            event.accepted = true
    }

    ChannelsController {
        id: controller
        objectName: "channelsController"
        context: AppContext
        // The preview pauses while a page lies over the home screen.
        active: !(root.home && root.home.covered)
        onFullScreenChanged: (on) => {
            // The home screen hides its menu and header while the player fills the window.
            if (root.home)
                root.home.menuVisible = !on
            if (!on)
                categoryList.forceActiveFocus()
        }
        onScrollCategoriesTo: (index, ms) => root.scrollTo(categoryList, index, ms)
        onScrollChannelsTo: (index, ms) => root.scrollTo(channelList, index, ms)
        // The lists take the focus back only while they are shown: the
        // full-window player keeps the keys.
        onFocusCategory: (index) => {
            categoryList.currentIndex = index
            if (!controller.fullScreen)
                categoryList.forceActiveFocus()
        }
        onFocusChannel: (index) => {
            channelList.currentIndex = index
            if (!controller.fullScreen)
                channelList.forceActiveFocus()
        }
    }

    // Scrolls a list so that row `index` is at the top, animated over `ms`.
    function scrollTo(list, index, ms) {
        if (index < 0 || index >= list.count)
            return
        const from = list.contentY
        list.positionViewAtIndex(index, ListView.Beginning)
        const to = list.contentY
        list.contentY = from
        scroller.target = list
        scroller.from = from
        scroller.to = to
        scroller.duration = Math.max(1, ms)
        scroller.restart()
    }

    // Whether the channel list could be loaded (a failed list is not an empty one).
    CatalogueStatus {
        id: listStatus
        objectName: "channelListStatus"
        context: AppContext
        lists: CatalogueStatus.Channels
    }

    // The keys follow what is shown: a failed list hands them to Reload, a
    // list back after Reload takes them again. The search field and the
    // full-window player keep theirs, and a screen without the keys gets none.
    function settleKeys() {
        if (!root.activeFocus || controller.fullScreen || searchBox.activeFocus)
            return
        if (failureView.visible)
            failureView.forceActiveFocus()
        else if (!categoryList.activeFocus && !channelList.activeFocus && lists.visible)
            categoryList.forceActiveFocus()
    }
    Connections {
        target: listStatus
        function onStatusChanged() { settleLater.restart() }
    }
    Connections {
        target: controller
        function onLoadingChanged() { settleLater.restart() }
    }
    // Once the lists have been laid out for the new state.
    Timer {
        id: settleLater
        interval: 0
        onTriggered: root.settleKeys()
    }

    NumberAnimation {
        id: scroller
        property: "contentY"
        easing.type: Easing.OutCubic
    }

    // --- browsing ---------------------------------------------------------------
    // Halves, lists and header are placed by anchors, which follow the
    // mirroring of right-to-left languages (fixed x values would not).

    Item {
        id: browsing
        anchors.fill: parent
        visible: !controller.fullScreen

        Item {
            id: leftHalf
            objectName: "browsePane"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width / 2

            Item {
                id: header
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.topMargin: 20
                height: 50

                Text {
                    id: liveTitle
                    textFormat: Text.PlainText
                    objectName: "liveTitle"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("live_label")
                    color: "white"
                    font: AppFonts.withWeight(AppFonts.headlineSmall, AppFonts.fontWeightBold)
                }
                SearchView {
                    id: searchBox
                    objectName: "channelSearch"
                    anchors.left: liveTitle.right
                    anchors.leftMargin: 20
                    anchors.right: parent.right
                    height: 50
                    hint: qsTrId("search_channels")
                    initialText: controller.searchText
                    changeHandler: (text) => controller.search(text)
                    KeyNavigation.down: listStatus.failed ? failureView : categoryList
                }
            }

            LoadingWidget {
                objectName: "channelsLoading"
                visible: controller.loading
                size: 80
            }

            // In place of the lists it also takes their keys: Up goes to the
            // search field, from where Down comes back.
            ListFailureView {
                id: failureView
                anchors.centerIn: parent
                width: parent.width - 80
                status: listStatus
                KeyNavigation.up: searchBox
            }

            Item {
                id: lists
                anchors.top: header.bottom
                anchors.topMargin: 16
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                visible: !controller.loading && !listStatus.failed

                ListView {
                    id: categoryList
                    objectName: "categoryList"
                    anchors.left: parent.left
                    width: parent.width * 2 / 5
                    height: parent.height
                    clip: true
                    focus: true
                    model: controller.categories
                    keyNavigationEnabled: true
                    highlightFollowsCurrentItem: false
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: dragProxy.dragFrom < 0
                    activeFocusOnTab: true
                    KeyNavigation.right: channelList
                    KeyNavigation.tab: channelList

                    Keys.onPressed: (event) => {
                        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
                        if (key === Keyboard.Enter) {
                            event.accepted = true
                            if (!controller.zapKey(Qt.Key_Return))
                                controller.activateCategory(currentIndex)
                        } else if (key === Keyboard.ArrowUp && currentIndex <= 0) {
                            event.accepted = true
                            searchBox.forceActiveFocus()
                        }
                    }

                    delegate: ChannelCategoryRow {
                        id: categoryRow
                        required property int index
                        required property bool movable
                        width: ListView.view.width
                        selected: index === controller.selectedCategoryIndex
                        highlighted: ListView.isCurrentItem && ListView.view.activeFocus
                        opacity: dragProxy.dragFrom === index ? 0 : 1
                    }

                    // Clicks, and the long press that starts dragging a category.
                    // A list keeps the items declared in it on itself, beside
                    // (not inside) the content that scrolls: this area and the
                    // dragged copy below use the positions of the visible part,
                    // while indexAt takes content positions, hence + contentY.
                    MouseArea {
                        id: categoryMouse
                        anchors.fill: parent
                        pressAndHoldInterval: 500
                        propagateComposedEvents: true

                        function rowAt(y) {
                            return categoryList.indexAt(10, y + categoryList.contentY)
                        }
                        onClicked: (mouse) => {
                            const row = rowAt(mouse.y)
                            if (row >= 0) {
                                categoryList.currentIndex = row
                                categoryList.forceActiveFocus()
                                controller.activateCategory(row)
                            }
                        }
                        onPressAndHold: (mouse) => {
                            const row = rowAt(mouse.y)
                            if (!controller.canMoveCategory(row))
                                return
                            const item = categoryList.itemAtIndex(row)
                            dragProxy.title = item ? item.shownTitle : ""
                            dragProxy.itemCount = item ? item.itemCount : 0
                            dragProxy.dragFrom = row
                            dragProxy.y = mouse.y - dragProxy.height / 2
                        }
                        onPositionChanged: (mouse) => {
                            if (dragProxy.dragFrom < 0)
                                return
                            dragProxy.y = Math.max(0, Math.min(categoryList.height - dragProxy.height,
                                                               mouse.y - dragProxy.height / 2))
                            const row = rowAt(mouse.y)
                            dragProxy.dropOn = controller.canMoveCategory(row) ? row : -1
                        }
                        onReleased: {
                            if (dragProxy.dragFrom >= 0 && dragProxy.dropOn >= 0)
                                controller.moveCategory(dragProxy.dragFrom, dragProxy.dropOn)
                            dragProxy.dragFrom = -1
                            dragProxy.dropOn = -1
                        }
                        onCanceled: {
                            dragProxy.dragFrom = -1
                            dragProxy.dropOn = -1
                        }
                    }

                    // The copy of the dragged row that follows the pointer.
                    ChannelCategoryRow {
                        id: dragProxy
                        objectName: "categoryDragProxy"
                        property int dragFrom: -1
                        property int dropOn: -1
                        visible: dragFrom >= 0
                        z: 10
                        categoryId: ""
                        title: ""
                        itemCount: 0
                        highlighted: true
                        width: Math.max(100, Math.min(categoryList.width, root.Window.width * 0.15))
                        height: Math.max(50, implicitHeight)
                    }
                }

                ListView {
                    id: channelList
                    objectName: "channelList"
                    anchors.left: categoryList.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    height: parent.height
                    clip: true
                    model: controller.channels
                    keyNavigationEnabled: true
                    highlightFollowsCurrentItem: false
                    boundsBehavior: Flickable.StopAtBounds
                    activeFocusOnTab: true
                    reuseItems: true
                    KeyNavigation.left: categoryList
                    // On to the preview's programmes, where reminders are set.
                    KeyNavigation.right: programList

                    Keys.onPressed: (event) => {
                        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
                        if (key === Keyboard.Enter) {
                            event.accepted = true
                            if (!controller.zapKey(Qt.Key_Return))
                                controller.activateChannel(currentIndex)
                        }
                    }

                    delegate: ChannelItem {
                        required property int index
                        width: ListView.view.width
                        isSelected: index === controller.selectedChannelIndex
                        highlighted: ListView.isCurrentItem && ListView.view.activeFocus
                        showArchiveIcon: controller.showArchiveIcon
                        onSelect: {
                            ListView.view.currentIndex = index
                            ListView.view.forceActiveFocus()
                            controller.activateChannel(index)
                        }
                    }
                }
            }
        }

        // --- the preview ----------------------------------------------------------

        Item {
            id: rightHalf
            objectName: "previewPane"
            anchors.left: leftHalf.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            visible: controller.hasChannel

            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 20
                spacing: 12

                Item {
                    id: previewFrame
                    objectName: "previewFrame"
                    width: parent.width
                    height: Math.min(width * 9 / 16, rightHalf.height * 0.5)
                    layer.enabled: true
                    layer.effect: RoundedMask { radius: 12 }

                    Loader {
                        anchors.fill: parent
                        active: !controller.fullScreen && controller.hasChannel
                        sourceComponent: ChannelPlayer {
                            objectName: "previewPlayer"
                            engine: controller.engine
                            channel: controller.channel
                            isActive: controller.active
                            isEnabled: controller.channelAutoPlay
                            isPreview: true
                            canSkipNext: controller.canSkipNext
                            canSkipPrevious: controller.canSkipPrevious
                            onSkipRequested: (next) => controller.skip(next)
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: controller.previewClicked()
                    }
                }

                Row {
                    spacing: 8
                    width: parent.width

                    Text {
                        objectName: "previewName"
                        textFormat: Text.PlainText
                        width: Math.min(implicitWidth, parent.width - 30)
                        text: controller.channelName
                        color: "white"
                        elide: Text.ElideRight
                        font: AppFonts.withWeight(AppFonts.titleLarge, AppFonts.fontWeightBold)
                    }
                    TintedIcon {
                        objectName: "previewHeart"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: controller.channelLiked
                        width: 18
                        height: 18
                        name: "ic_heart.svg"
                        color: "#FF4D6D"
                    }
                }

                Column {
                    objectName: "programRows"
                    width: parent.width
                    spacing: 2

                    // Right from the channel list (or Tab) reaches the rows;
                    // Enter or a click on a programme still to come sets or
                    // removes its reminder; R records the row's programme.
                    ListView {
                        id: programList
                        objectName: "programList"
                        visible: count > 0
                        width: parent.width
                        height: contentHeight
                        interactive: false
                        spacing: 2
                        model: controller.programs
                        // A list that does not scroll: the keys below move the row.
                        keyNavigationEnabled: false
                        highlightFollowsCurrentItem: false
                        activeFocusOnTab: count > 0
                        KeyNavigation.left: channelList
                        // A new channel's rows start with none current: the keys start at the first.
                        onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0

                        Keys.onPressed: (event) => {
                            const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
                            if (key === Keyboard.Enter || key === Keyboard.Space) {
                                event.accepted = true
                                controller.toggleReminder(currentIndex)
                            } else if (key === Keyboard.R) {
                                event.accepted = true
                                controller.recordProgram(currentIndex)
                            } else if (key === Keyboard.ArrowDown && currentIndex < count - 1) {
                                event.accepted = true
                                currentIndex = currentIndex + 1
                            } else if (key === Keyboard.ArrowUp && currentIndex > 0) {
                                event.accepted = true
                                currentIndex = currentIndex - 1
                            }
                        }

                        delegate: ProgramItem {
                            required property int index
                            objectName: "programRow" + index
                            width: ListView.view.width
                            highlighted: ListView.isCurrentItem && ListView.view.activeFocus
                            onTapped: {
                                ListView.view.currentIndex = index
                                if (canRemind)
                                    controller.toggleReminder(index)
                            }
                        }
                    }
                    Text {
                        objectName: "guideMessage"
                        width: parent.width
                        visible: text !== ""
                        text: controller.guideMessage
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font: AppFonts.bodyLarge
                        color: "white"
                        opacity: 0.8
                    }
                }

                // Wraps when the pane is too narrow for all the buttons.
                Flow {
                    objectName: "previewButtons"
                    width: parent.width
                    spacing: 0

                    NormalBtn {
                        objectName: "guideButton"
                        text: qsTrId("epg").toUpperCase()
                        buttonWidth: 170
                        buttonHeight: 44
                        leading: Component {
                            TintedIcon { width: 22; height: 22; name: "epg_icon.png" }
                        }
                        onClicked: controller.openGuide()
                    }
                    NormalBtn {
                        objectName: "favoriteButton"
                        text: controller.channelLiked ? qsTrId("remove_favorites") : qsTrId("favorite")
                        fitLabel: true
                        buttonWidth: 230
                        buttonHeight: 44
                        leading: Component {
                            TintedIcon {
                                width: 20
                                height: 20
                                name: controller.channelLiked ? "ic_heart.svg" : "ic_heart_outline.svg"
                            }
                        }
                        onClicked: controller.toggleFavorite()
                    }
                    // The channel's own guide channel; Tab from the channel list reaches it.
                    NormalBtn {
                        id: guideChannelButton
                        objectName: "guideChannelButton"
                        text: qsTrId("choose_guide_channel")
                        buttonWidth: 230
                        buttonHeight: 44
                        visible: controller.channelId !== ""
                        activeFocusOnTab: true
                        highlighted: activeFocus
                        Keys.onPressed: (event) => {
                            if (Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat) === Keyboard.Enter) {
                                event.accepted = true
                                root.chooseGuideChannel()
                            }
                        }
                        onClicked: root.chooseGuideChannel()
                    }
                }
            }
        }
    }

    // --- full screen ----------------------------------------------------------------

    Loader {
        id: fullScreenPlayer
        objectName: "fullScreenLoader"
        anchors.fill: parent
        active: controller.fullScreen
        sourceComponent: ChannelPlayer {
            objectName: "fullScreenPlayer"
            focus: true
            engine: controller.engine
            channel: controller.channel
            isActive: controller.active
            isEnabled: controller.channelAutoPlay
            isPreview: false
            canSkipNext: controller.canSkipNext
            canSkipPrevious: controller.canSkipPrevious
            onExited: controller.exitFullScreen()
            onSkipRequested: (next) => controller.skip(next)
        }
        onLoaded: item.forceActiveFocus()
    }

    // The channel number being typed, over the lists and the full-window player.
    Rectangle {
        objectName: "zapNumber"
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
            objectName: "zapNumberText"
            anchors.centerIn: parent
            text: controller.typedNumber
            textFormat: Text.PlainText
            color: "white"
            font: AppFonts.sized(AppFonts.HeadlineLarge, 48)
        }
    }

    AfterLayout {
        onAfterFirstLayout: controller.afterFirstLayout()
    }

    // The channel the guide channel panel opened for.
    property string guideChannelFor: ""
    function chooseGuideChannel() {
        root.guideChannelFor = controller.channelId
        Dialogs.showAlertDialog(guideChannelPanel, qsTrId("choose_guide_channel"), 600, 600)
    }
    Component {
        id: guideChannelPanel
        GuideChannelPanel { channelId: root.guideChannelFor }
    }
}
