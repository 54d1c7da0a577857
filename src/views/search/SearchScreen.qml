pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// Search over the whole catalogue: the live channels, movies and series whose
// name contains the text, in three rows of tiles, and the guide's programmes
// of today whose title matches, in a fourth. As the home page of the
// menu ("home") it opens a channel on the live screen; pushed in find mode
// (any other findMode, with a title) it lists movies and series only and has
// a back button. Keys: arrows move between tiles and rows, Enter opens.
FocusScope {
    id: root

    // "home" for the home page of the menu, else what is searched.
    required property string findMode
    required property string initialText
    // The home screen when shown in its page area (null when pushed).
    property HomeController home: null
    property alias controller: controller
    readonly property bool largeLayout: root.Window.width > 1400 && root.Window.height > 800

    objectName: "searchScreen"
    focus: true

    SearchController {
        id: controller
        objectName: "searchController"
        context: AppContext
        home: root.home
        findMode: root.findMode
        text: root.initialText
        onFocusSearchBox: searchBox.forceActiveFocus()
        onFocusTile: (row, index) => {
            const list = root.rowList(row)
            if (!list)
                return
            list.currentIndex = index
            const tile = list.itemAtIndex(index)
            if (tile)
                tile.forceActiveFocus()
            else
                list.forceActiveFocus()
        }
        onScrollRowTo: (row, index) => {
            const list = root.rowList(row)
            if (list)
                list.positionViewAtIndex(index, ListView.Contain)
        }
        onScrollPageTo: (row) => root.scrollPageTo(row)
    }

    function rowList(row) {
        return row === SearchController.Channels ? channelRow.list
             : row === SearchController.Movies ? movieRow.list
             : row === SearchController.Series ? seriesRow.list
             : row === SearchController.Programmes ? programmeRow.list : null
    }

    function scrollPageTo(row) {
        const step = root.largeLayout ? 240 : 210
        const y = row === SearchController.Movies ? step : row === SearchController.Series ? 2 * step
                : row === SearchController.Programmes ? programmeRow.y : 0
        pageScroll.to = Math.max(0, Math.min(y, page.contentHeight - page.height))
        pageScroll.restart()
    }

    Keys.onPressed: (event) => {
        let key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        // Pushed in find mode, Escape goes back where the page came from.
        if (key === Keyboard.Escape && controller.isFindMode) {
            event.accepted = true
            controller.back()
            return
        }
        // In the box, Left and Right move the caret.
        if (searchBox.activeFocus && controller.selectedRow === SearchController.None
                && (key === Keyboard.ArrowLeft || key === Keyboard.ArrowRight))
            return
        // The rows run right to left in a mirrored layout: Left goes to the
        // next tile there.
        if (root.LayoutMirroring.enabled && (key === Keyboard.ArrowLeft || key === Keyboard.ArrowRight))
            key = key === Keyboard.ArrowLeft ? Keyboard.ArrowRight : Keyboard.ArrowLeft
        if (controller.handleKey(key))
            event.accepted = true
    }

    // The box takes the keys once the page is laid out in its window.
    AfterLayout {
        onAfterFirstLayout: searchBox.forceActiveFocus()
    }

    // Find mode is a page of its own and brings its frame.
    BackgroundWidget {
        anchors.fill: parent
        visible: controller.isFindMode
        backgroundPicture: "bg_settings.png"
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: controller.isFindMode ? 50 : 0
        anchors.leftMargin: 20
        anchors.rightMargin: 20

        Item {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: controller.isFindMode ? findHeader.height : 60

            Row {
                id: findHeader
                visible: controller.isFindMode
                y: 20
                spacing: 16
                BackBtn {
                    objectName: "searchBackButton"
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: controller.back()
                }
                HeaderView {
                    objectName: "pageTitle"
                    width: 400
                    title: qsTrId("search")
                    topSpacing: 0
                    bottomSpacing: 0
                    leftSpacing: 0
                }
            }
        }

        Item {
            id: boxRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.topMargin: 20
            height: 50

            SearchView {
                id: searchBox
                objectName: "searchBox"
                anchors.left: parent.left
                width: root.largeLayout ? 500 : 400
                height: 50
                iconFirst: false
                initialText: root.initialText
                changeHandler: (text) => { controller.text = text }
                KeyNavigation.tab: orderBy
            }

            // Orders the movie and series rows; channels keep the catalogue's order.
            OrderByBtn {
                id: orderBy
                objectName: "searchOrderBy"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                currentIndex: controller.orderIndex
                onChanged: (index) => {
                    controller.orderIndex = index
                    root.scrollPageTo(SearchController.Channels)
                }
                KeyNavigation.backtab: searchBox
            }
        }

        LoadingWidget {
            objectName: "searchLoading"
            anchors.top: boxRow.bottom
            anchors.topMargin: 60
            anchors.horizontalCenter: parent.horizontalCenter
            visible: controller.loading
            size: 80
        }

        Flickable {
            id: page
            objectName: "searchPage"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: boxRow.bottom
            anchors.topMargin: 20
            anchors.bottom: parent.bottom
            visible: !controller.loading
            clip: true
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds

            NumberAnimation {
                id: pageScroll
                target: page
                property: "contentY"
                duration: 200
                easing.type: Easing.OutCubic
            }

            Column {
                id: rows
                width: page.width
                spacing: 10

                SearchRow {
                    id: channelRow
                    objectName: "channelResults"
                    row: SearchController.Channels
                    title: qsTrId("live")
                    model: controller.channels
                    tileWidth: 250
                    tileHeight: 200
                    visible: !controller.isFindMode && controller.channels.count > 0
                    delegate: SearchChannelItem {
                        required property int index
                        width: 250
                        height: 200
                        isSelected: controller.selectedRow === SearchController.Channels
                                    && controller.selectedIndex === index
                        onClicked: controller.openItem(SearchController.Channels, index)
                    }
                }
                SearchRow {
                    id: movieRow
                    objectName: "movieResults"
                    row: SearchController.Movies
                    title: qsTrId("movies")
                    model: controller.movies
                    visible: controller.isFindMode || controller.movies.count > 0
                    delegate: SearchItem {
                        required property int index
                        width: 200
                        height: 320
                        largeLayout: root.largeLayout
                        isSelected: controller.selectedRow === SearchController.Movies
                                    && controller.selectedIndex === index
                        onClicked: controller.openItem(SearchController.Movies, index)
                    }
                }
                SearchRow {
                    id: seriesRow
                    objectName: "seriesResults"
                    row: SearchController.Series
                    title: qsTrId("series")
                    model: controller.series
                    visible: controller.isFindMode || controller.series.count > 0
                    delegate: SearchItem {
                        required property int index
                        width: 200
                        height: 320
                        largeLayout: root.largeLayout
                        isSelected: controller.selectedRow === SearchController.Series
                                    && controller.selectedIndex === index
                        onClicked: controller.openItem(SearchController.Series, index)
                    }
                }
                SearchRow {
                    id: programmeRow
                    objectName: "programmeResults"
                    row: SearchController.Programmes
                    title: qsTrId("programmes")
                    model: controller.programmes
                    tileWidth: 340
                    tileHeight: 110
                    visible: !controller.isFindMode && controller.programmes.count > 0
                    delegate: SearchProgrammeItem {
                        required property int index
                        width: 340
                        height: 110
                        isSelected: controller.selectedRow === SearchController.Programmes
                                    && controller.selectedIndex === index
                        onClicked: controller.openItem(SearchController.Programmes, index)
                    }
                }
            }
        }
    }
}
