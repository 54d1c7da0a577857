pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A movie's details, pushed over the screen that opened it: poster and
// details, Watch Now, Trailer and Favourite, and the cast row. The keys and
// every rule are the controller's.
FocusScope {
    id: root

    required property var content
    // Set by the navigator while a page lies over this one.
    property bool covered: false
    readonly property alias controller: controller
    // The large layout: a window wider than 1400 and taller than 800.
    readonly property bool large: width > 1400 && height > 800

    objectName: "contentDetailScreen"
    focus: true

    ContentDetailController {
        id: controller
        context: AppContext
        content: root.content
        covered: root.covered
        onCastSelectionChanged: if (controller.castIndex >= 0) castRow.positionViewAtIndex(controller.castIndex, ListView.Contain)
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.None)
            return
        // Buttons and cast run right to left in a mirrored layout.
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
                objectName: "detailBack"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 20
                activeFocusOnTab: false
                onClicked: controller.close()
            }
            Text {
                textFormat: Text.PlainText
                anchors.left: back.right
                anchors.leftMargin: 24
                anchors.verticalCenter: back.verticalCenter
                text: qsTrId("movies")
                color: Qt.rgba(1, 1, 1, 0.6)
                font: AppFonts.headlineSmall
            }

            Flickable {
                anchors.fill: parent
                anchors.topMargin: back.y + back.height + 20
                anchors.leftMargin: 40
                anchors.rightMargin: 40
                contentHeight: body.implicitHeight + 40
                clip: true

                Column {
                    id: body
                    width: parent.width
                    spacing: 24

                    DetailHeader {
                        width: parent.width
                        controller: controller

                        NormalBtn {
                            objectName: "watchNowButton"
                            text: qsTrId("watch_now")
                            buttonWidth: 180
                            highlighted: !controller.castMode && controller.buttonIndex === ContentDetailController.WatchNow
                            onClicked: controller.play()
                        }
                        NormalBtn {
                            objectName: "trailerButton"
                            visible: controller.trailer !== ""
                            text: qsTrId("trailer")
                            highlighted: !controller.castMode && controller.buttonIndex === ContentDetailController.Trailer
                            onClicked: controller.openTrailer()
                        }
                        NormalBtn {
                            objectName: "favoriteButton"
                            text: controller.liked ? qsTrId("remove_favorites") : qsTrId("favorite")
                            fitLabel: true
                            buttonWidth: 220
                            highlighted: !controller.castMode && controller.buttonIndex === ContentDetailController.Favourite
                            onClicked: controller.toggleFavourite()
                        }
                    }

                    Text {
                        textFormat: Text.PlainText
                        objectName: "castHeading"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        visible: controller.cast.count > 0
                        text: qsTrId("cast")
                        color: "white"
                        font: AppFonts.titleLarge
                    }
                    ListView {
                        id: castRow
                        objectName: "castRow"
                        visible: controller.cast.count > 0
                        width: parent.width
                        height: root.large ? 210 : 180
                        orientation: ListView.Horizontal
                        spacing: 12
                        model: controller.cast
                        highlightMoveDuration: 200
                        delegate: CastItem {
                            required property int index
                            height: castRow.height
                            large: castRow.height > 200
                            selected: controller.castMode && controller.castIndex === index
                            onOpened: controller.openCast(index)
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
