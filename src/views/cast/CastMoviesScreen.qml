pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A cast member's movies (TMDB): the selected one large, with Find Movie and
// its trailer, and the row of the person's movies below.
FocusScope {
    id: root

    required property var cast
    property bool covered: false
    readonly property alias controller: controller
    readonly property bool large: width > 1400 && height > 800

    objectName: "castMoviesScreen"
    focus: true

    CastMoviesController {
        id: controller
        context: AppContext
        cast: root.cast
        covered: root.covered
        onSelectedChanged: if (controller.selectedIndex >= 0) row.positionViewAtIndex(controller.selectedIndex, ListView.Contain)
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.None)
            return
        // The row of movies runs right to left in a mirrored layout.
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
                source: controller.selectedIcon
                placeholderName: "bg_settings.png"
                errorName: "bg_settings.png"
            }
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.87)
            }
            BackBtn {
                id: back
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 20
                activeFocusOnTab: false
                onClicked: controller.close()
            }
            Text {
                objectName: "castName"
                textFormat: Text.PlainText
                anchors.left: back.right
                anchors.leftMargin: 24
                anchors.verticalCenter: back.verticalCenter
                text: controller.name
                color: "white"
                font: AppFonts.headlineSmall
            }

            LoadingWidget {
                anchors.centerIn: parent
                visible: controller.loading
                size: 80
            }

            Item {
                visible: !controller.loading && controller.movies.count > 0
                anchors.fill: parent
                anchors.topMargin: back.y + back.height + 30
                anchors.leftMargin: 40
                anchors.rightMargin: 40

                NetImage {
                    id: poster
                    anchors.left: parent.left
                    anchors.top: parent.top
                    width: root.large ? 400 : 300
                    height: root.large ? 270 : 200
                    source: controller.selectedIcon
                }
                Column {
                    anchors.left: poster.right
                    anchors.leftMargin: 30
                    anchors.right: parent.right
                    anchors.top: parent.top
                    spacing: 12
                    Text {
                        objectName: "castMovieTitle"
                        textFormat: Text.PlainText
                        width: parent.width
                        text: controller.selectedTitle
                        color: "white"
                        font: AppFonts.headlineMedium
                        elide: Text.ElideRight
                    }
                    Row {
                        spacing: 12
                        Text {
                            textFormat: Text.PlainText
                            text: controller.selectedReleaseDate
                            color: AppColors.textDim
                            font: AppFonts.bodyLarge
                        }
                        Rectangle {
                            visible: controller.selectedRating !== ""
                            width: ratingText.implicitWidth + 16
                            height: ratingText.implicitHeight + 6
                            radius: 4
                            color: "transparent"
                            border.color: AppColors.textDim
                            Text {
                                id: ratingText
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: controller.selectedRating
                                color: "white"
                                font: AppFonts.bodyMedium
                            }
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: controller.selectedOverview
                        color: AppColors.text
                        font: AppFonts.bodyLarge
                        wrapMode: Text.WordWrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                    }
                    Row {
                        NormalBtn {
                            objectName: "findMovieButton"
                            text: qsTrId("find_movie")
                            buttonWidth: 180
                            highlighted: true
                            onClicked: controller.find()
                        }
                        NormalBtn {
                            visible: controller.selectedTrailer !== ""
                            text: qsTrId("trailer")
                            onClicked: controller.openTrailer()
                        }
                    }
                }

                ListView {
                    id: row
                    objectName: "castMoviesRow"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 30
                    height: root.large ? 290 : 220
                    orientation: ListView.Horizontal
                    spacing: 6
                    clip: true
                    model: controller.movies
                    delegate: Item {
                        id: tile
                        required property int index
                        required property string title
                        required property string icon
                        readonly property bool selected: controller.selectedIndex === index
                        width: (root.large ? 200 : 150) + 10
                        height: (root.large ? 280 : 210) + 10
                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            border.width: 2
                            border.color: tile.selected ? "white" : "transparent"
                            radius: 4
                        }
                        NetImage {
                            anchors.fill: parent
                            anchors.margins: 5
                            source: tile.icon
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 5
                            height: root.large ? 50 : 45
                            color: Qt.rgba(0, 0, 0, 0.7)
                            Text {
                                textFormat: Text.PlainText
                                anchors.fill: parent
                                anchors.margins: 4
                                text: tile.title
                                color: "white"
                                font: AppFonts.bodyMedium
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                controller.select(tile.index)
                                controller.find()
                            }
                        }
                    }
                }
            }
        }
    }
}
