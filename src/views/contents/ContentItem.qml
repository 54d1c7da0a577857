pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One poster of the browser's grid: the picture (through the disk image
// cache, loaded off the UI thread), for movies a progress bar, the badges,
// and the title below; selected, a white border, a gradient band behind the
// title and a title that scrolls when it does not fit.
Item {
    id: root

    required property int index
    required property string title
    required property string icon
    required property string ratingText
    required property bool liked
    required property double progress
    required property int progressFilled
    required property int progressEmpty
    property bool isMovie: true
    property bool selected: false
    signal entered()
    signal opened()

    // Poster and title band in the proportion 17 to 3, inside a 0.75 box.
    Item {
        id: tile
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * 0.75)
        height: width / 0.75

        Item {
            id: poster
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: parent.height * 17 / 20
            clip: true

            NetImage {
                objectName: "contentPoster"
                anchors.fill: parent
                source: root.icon
                fillMode: Image.PreserveAspectCrop
            }

            // Played part and the rest, as 5-pixel bar at the poster's foot.
            Row {
                objectName: "progressBar"
                visible: root.isMovie && root.progress > 0
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 5
                readonly property int parts: Math.max(1, root.progressFilled + root.progressEmpty)

                Rectangle {
                    objectName: "progressFilled"
                    width: parent.width * root.progressFilled / parent.parts
                    height: parent.height
                    color: AppColors.accent
                }
                Rectangle {
                    objectName: "progressEmpty"
                    width: parent.width * root.progressEmpty / parent.parts
                    height: parent.height
                    color: Qt.rgba(1, 1, 1, 0.3)
                }
            }

            LikedWatchdWidget {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                liked: root.liked
                ratingText: root.ratingText
                margin: 10
                showRating: true
            }
        }

        Item {
            id: band
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: poster.bottom
            anchors.bottom: parent.bottom

            Rectangle {
                anchors.fill: parent
                visible: root.selected
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: "#D697F4" }
                    GradientStop { position: 1.0; color: "#520E72" }
                }
            }
            MarqueeText {
                objectName: "contentTitle"
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                text: root.title
                font: AppFonts.bodyMedium
                color: "white"
                running: root.selected
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 2
            border.color: "white"
            visible: root.selected
        }
    }

    MouseArea {
        anchors.fill: tile
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.entered()
        onClicked: root.opened()
    }
}
