pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A series' details, pushed over the screen that opened it: poster and
// details, Play, Trailer and Favourite, the seasons as tabs and the episodes
// of the chosen season as a grid. Keys and rules are the controller's.
FocusScope {
    id: root

    required property var content
    property bool covered: false
    readonly property alias controller: controller
    readonly property bool large: width > 1400 && height > 800
    readonly property int columns: large ? 5 : 4

    objectName: "seriesDetailScreen"
    focus: true

    SeriesDetailController {
        id: controller
        context: AppContext
        content: root.content
        covered: root.covered
        columns: root.columns
        onGridReset: grid.positionViewAtBeginning()
        onKeyFocusChanged: {
            if (controller.focusZone === SeriesDetailController.Grid)
                grid.positionViewAtIndex(controller.gridIndex, GridView.Contain)
            // Keep the tabs and the first row of the grid in view, with as
            // much of the top as fits.
            if (controller.focusZone !== SeriesDetailController.Buttons)
                page.contentY = Math.max(0, Math.min(page.contentHeight - page.height,
                                                     tabs.y + tabs.height + grid.cellHeight - page.height))
            else
                page.contentY = 0
        }
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.None)
            return
        // Buttons, seasons and episodes run right to left in a mirrored layout.
        const mirrored = root.LayoutMirroring.enabled
            && (key === Keyboard.ArrowLeft || key === Keyboard.ArrowRight)
        event.accepted = controller.handleKey(!mirrored ? key
            : key === Keyboard.ArrowLeft ? Keyboard.ArrowRight : Keyboard.ArrowLeft)
    }

    BackgroundWidget {
        anchors.fill: parent
        backgroundPicture: "bg_settings.png"

        Item {
            width: parent.width
            height: parent.height

            NetImage {
                anchors.fill: parent
                source: controller.background
                placeholderName: "bg_settings.png"
                errorName: "bg_settings.png"
            }
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.87)
            }
            BackBtn {
                id: back
                objectName: "seriesBack"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 20
                activeFocusOnTab: false
                onClicked: controller.closeScreen()
            }
            Text {
                textFormat: Text.PlainText
                anchors.left: back.right
                anchors.leftMargin: 24
                anchors.verticalCenter: back.verticalCenter
                text: qsTrId("series")
                color: Qt.rgba(1, 1, 1, 0.6)
                font: AppFonts.headlineSmall
            }

            Flickable {
                id: page
                anchors.fill: parent
                anchors.topMargin: back.y + back.height + 20
                anchors.leftMargin: 40
                anchors.rightMargin: 40
                contentHeight: body.implicitHeight + 40
                clip: true

                Column {
                    id: body
                    width: parent.width
                    spacing: 20

                    DetailHeader {
                        width: parent.width
                        controller: controller

                        NormalBtn {
                            objectName: "playButton"
                            text: qsTrId("play")
                            highlighted: controller.focusZone === SeriesDetailController.Buttons
                                         && controller.buttonIndex === 0
                            onClicked: controller.play()
                        }
                        NormalBtn {
                            objectName: "trailerButton"
                            visible: controller.trailer !== ""
                            text: qsTrId("trailer")
                            highlighted: controller.focusZone === SeriesDetailController.Buttons
                                         && controller.buttonIndex === 1
                            onClicked: controller.openTrailer()
                        }
                        NormalBtn {
                            objectName: "favoriteButton"
                            text: controller.liked ? qsTrId("remove_favorites") : qsTrId("favorite")
                            fitLabel: true
                            buttonWidth: 220
                            highlighted: controller.focusZone === SeriesDetailController.Buttons
                                         && controller.buttonIndex === (controller.trailer !== "" ? 2 : 1)
                            onClicked: controller.toggleFavourite()
                        }
                    }

                    ListView {
                        id: tabs
                        objectName: "seasonTabs"
                        width: parent.width
                        height: 48
                        orientation: ListView.Horizontal
                        spacing: 24
                        model: controller.seasons
                        delegate: Item {
                            id: tab
                            required property int index
                            required property string modelData
                            readonly property bool current: controller.selectedSeason === index
                            objectName: "seasonTab" + index
                            width: tabText.implicitWidth + 16
                            height: 48
                            Text {
                                id: tabText
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: tab.modelData
                                color: tab.current ? "white" : AppColors.textDim
                                font: AppFonts.titleMedium
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 3
                                visible: tab.current
                                color: controller.focusZone === SeriesDetailController.Seasons ? "white" : AppColors.accent
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: controller.chooseSeason(tab.index)
                            }
                        }
                    }

                    GridView {
                        id: grid
                        objectName: "episodeGrid"
                        width: parent.width
                        readonly property real tileWidth: width / root.columns
                        height: Math.max(root.width / (root.columns * 1.2)
                                         * Math.min(Math.floor(count / root.columns) + 1, 2),
                                         root.large ? 300 : 270)
                        cellWidth: tileWidth
                        cellHeight: tileWidth / 1.2 + 20
                        clip: true
                        model: controller.episodes
                        delegate: Item {
                            id: cell
                            required property int index
                            required property string title
                            required property string icon
                            required property string overview
                            required property int minutes
                            required property real progress
                            required property string label
                            width: grid.cellWidth
                            height: grid.cellHeight
                            EpisodItem {
                                objectName: "episodeTile" + cell.index
                                anchors.fill: parent
                                anchors.leftMargin: 3
                                anchors.rightMargin: 3
                                anchors.bottomMargin: 20
                                title: cell.title
                                icon: cell.icon
                                overview: cell.overview
                                minutes: cell.minutes
                                progress: cell.progress
                                label: cell.label
                                fallback: controller.poster
                                selected: controller.focusZone === SeriesDetailController.Grid
                                          ? controller.gridIndex === cell.index
                                          : controller.selectedEpisode === cell.index
                                onOpened: controller.playEpisode(cell.index)
                            }
                        }
                    }
                }
            }

            LoadingWidget {
                objectName: "detailLoading"
                anchors.centerIn: parent
                visible: controller.loading
                size: 80
            }
        }
    }
}
