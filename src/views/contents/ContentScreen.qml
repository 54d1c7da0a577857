pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The movies or series browser: title, search field and sort button above,
// the category column on the left, the poster grid on the right. Mouse and
// keyboard alone both reach everything: Up from the first category goes to
// the search field, Right from the categories to the grid, Enter chooses.
FocusScope {
    id: root

    required property int contentType
    // The highlighted poster's picture (the home screen draws it behind the page).
    signal cover(string picture)
    property alias controller: controller

    objectName: "contentScreen"

    ContentsController {
        id: controller
        objectName: "contentsController"
        context: AppContext
        contentType: root.contentType
        onCover: (picture) => root.cover(picture)
        onScrollGridToTop: (ms) => root.scrollToTop(grid, ms)
        onScrollCategoriesToTop: (ms) => root.scrollToTop(categoryList, ms)
        onFocusCategory: (index) => {
            categoryList.currentIndex = index
            categoryList.forceActiveFocus()
        }
        // The highlighted poster takes the keys, but never from the
        // search field the user has just clicked into, the open sort menu
        // or the detail page opened over this one.
        onFocusItem: (index) => {
            grid.currentIndex = index
            if (!searchBox.activeFocus && !orderBy.menuOpen && controller.navigationFree)
                grid.forceActiveFocus()
        }
    }

    function scrollToTop(view, ms) {
        scroller.stop()
        scroller.target = view
        scroller.from = view.contentY
        scroller.to = view.originY
        scroller.duration = Math.max(1, ms)
        scroller.start()
    }

    NumberAnimation {
        id: scroller
        property: "contentY"
        easing.type: Easing.OutCubic
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 10
        anchors.rightMargin: 20
        anchors.topMargin: 20
        height: 50
        visible: !controller.loading

        Text {
            id: areaTitle
            textFormat: Text.PlainText
            // Named as every page's title, which the window's tests read.
            objectName: "pageTitle"
            readonly property string title: areaTitle.text
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.contentType === 2 ? qsTrId("series") : qsTrId("movies")
            color: "white"
            font: AppFonts.withWeight(AppFonts.headlineSmall, AppFonts.fontWeightBold)
        }
        SearchView {
            id: searchBox
            objectName: "contentSearch"
            anchors.left: areaTitle.right
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            height: 50
            hint: qsTrId("search_movies")
            initialText: controller.searchText
            changeHandler: (text) => controller.search(text)
            KeyNavigation.down: listStatus.failed ? failureView : categoryList
            KeyNavigation.right: orderBy
        }
        OrderByBtn {
            id: orderBy
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            currentIndex: controller.sortIndex
            onChanged: (index) => controller.setSortIndex(index)
            KeyNavigation.left: searchBox
            KeyNavigation.down: listStatus.failed ? failureView : grid
        }
    }

    LoadingWidget {
        objectName: "contentsLoading"
        visible: controller.loading
        size: 80
    }

    // A list that failed to load says so, with Reload, instead of looking empty.
    CatalogueStatus {
        id: listStatus
        objectName: "contentListStatus"
        context: AppContext
        lists: root.contentType === 2 ? CatalogueStatus.Series : CatalogueStatus.Movies
    }

    // A playlist without any item of this kind says so in place of blank lists.
    Text {
        objectName: "emptyPlaylistText"
        anchors.centerIn: parent
        width: parent.width - 80
        visible: listStatus.empty && !controller.loading
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTrId("empty_playlist")
        textFormat: Text.PlainText
        color: "white"
        font: AppFonts.bodyLarge
    }

    // Over the empty lists it also takes their keys: Up goes to the search
    // field, from where (or from the sort button) Down comes back.
    ListFailureView {
        id: failureView
        anchors.centerIn: parent
        width: parent.width - 80
        z: 1
        status: listStatus
        KeyNavigation.up: searchBox
    }

    // The keys follow what is shown: a failed list hands them to Reload, a
    // list back after Reload gives them to the categories. The search field
    // and the sort button keep theirs, and a screen without the keys gets none.
    function settleKeys() {
        if (!root.activeFocus || searchBox.activeFocus || orderBy.activeFocus || orderBy.menuOpen)
            return
        if (failureView.visible)
            failureView.forceActiveFocus()
        else if (!categoryList.activeFocus && !grid.activeFocus && !controller.loading)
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

    ListView {
        id: categoryList
        objectName: "categoryList"
        anchors.left: parent.left
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: root.width / 5
        visible: !controller.loading
        clip: true
        focus: true
        model: controller.categories
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        interactive: dragProxy.dragFrom < 0
        activeFocusOnTab: true
        KeyNavigation.right: grid

        Keys.onPressed: (event) => {
            const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
            if (key === Keyboard.Enter || key === Keyboard.Space) {
                event.accepted = true
                controller.activateCategory(currentIndex)
            } else if (key === Keyboard.ArrowUp && currentIndex <= 0) {
                event.accepted = true
                searchBox.forceActiveFocus()
            }
        }

        delegate: CategoryItem {
            id: categoryRow
            required property int index
            width: ListView.view.width
            selected: index === controller.selectedCategoryIndex
            highlighted: ListView.isCurrentItem && ListView.view.activeFocus
            opacity: dragProxy.dragFrom === index ? 0 : 1
        }

        // Clicks, and the long press that starts dragging a category. The
        // area lies over the entries, so the controller alone decides about
        // the PIN. Positions here are those of the visible part; indexAt
        // takes content positions, hence + contentY.
        MouseArea {
            id: categoryMouse
            anchors.fill: parent
            pressAndHoldInterval: 500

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
                const item = categoryList.itemAtIndex(row) as CategoryItem
                dragProxy.categoryId = item ? item.categoryId : ""
                dragProxy.title = item ? item.title : ""
                dragProxy.count = item ? item.count : 0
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

        // The dragged entry, following the pointer; its place stays empty.
        CategoryItem {
            id: dragProxy
            objectName: "categoryDragProxy"
            property int dragFrom: -1
            property int dropOn: -1
            visible: dragFrom >= 0
            z: 10
            categoryId: ""
            title: ""
            count: 0
            highlighted: true
            width: Math.max(100, Math.min(categoryList.width, root.Window.width / 4))
            height: Math.max(50, implicitHeight)
        }
    }

    GridView {
        id: grid
        objectName: "contentGrid"
        readonly property int columns: controller.gridColumns(root.Window.width, root.Window.height)
        anchors.left: categoryList.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        visible: !controller.loading
        clip: true
        model: controller.items
        // Spacing 10 between tiles of width-to-height ratio 0.6.
        cellWidth: width / columns
        cellHeight: (cellWidth - 10) / 0.6 + 10
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        reuseItems: true
        cacheBuffer: 0
        KeyNavigation.left: categoryList
        onCurrentIndexChanged: if (activeFocus) controller.highlightItem(currentIndex)
        // The keys always land on a poster: the first one when none was chosen yet.
        onActiveFocusChanged: {
            if (activeFocus && currentIndex < 0 && count > 0)
                currentIndex = 0
            if (activeFocus && currentIndex >= 0)
                controller.highlightItem(currentIndex)
        }

        Keys.onPressed: (event) => {
            const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
            if (key === Keyboard.Enter || key === Keyboard.Space) {
                event.accepted = true
                controller.openItem(currentIndex)
            } else if (key === Keyboard.ArrowUp && currentIndex < grid.columns) {
                event.accepted = true
                orderBy.forceActiveFocus()
            } else if (key === Keyboard.ArrowLeft && currentIndex % grid.columns === 0
                       && !root.LayoutMirroring.enabled) {
                event.accepted = true
                categoryList.forceActiveFocus()
            } else if (key === Keyboard.ArrowRight && currentIndex % grid.columns === 0
                       && root.LayoutMirroring.enabled) {
                event.accepted = true
                categoryList.forceActiveFocus()
            }
        }

        delegate: ContentItem {
            width: grid.cellWidth - 10
            height: grid.cellHeight - 10
            isMovie: root.contentType !== 2
            selected: index === controller.selectedItemIndex && grid.activeFocus
            onOpened: controller.openItem(index)
        }
    }
}
