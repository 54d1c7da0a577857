pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The upper half of a detail screen: poster, title with the favourite mark,
// the information line, plot, genre, and the button row given by the screen.
Item {
    id: root

    required property DetailScreenBase controller
    default property alias buttons: buttonRow.data

    implicitHeight: 350

    NetImage {
        id: poster
        objectName: "detailPoster"
        anchors.left: parent.left
        anchors.top: parent.top
        width: 250
        height: 350
        source: root.controller.poster
    }

    Column {
        anchors.left: poster.right
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 14

        Row {
            width: parent.width
            spacing: 12
            Text {
                objectName: "detailTitle"
                textFormat: Text.PlainText
                width: Math.min(implicitWidth, parent.width - 50)
                text: root.controller.title
                color: "white"
                font: AppFonts.sized(AppFonts.HeadlineLarge, 40)
                elide: Text.ElideRight
            }
            TintedIcon {
                objectName: "detailLikedMark"
                visible: root.controller.liked
                name: "ic_heart.svg"
                color: "#e53935"
                width: 30
                height: 30
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        DetailInfoRow {
            width: parent.width
            year: root.controller.year
            duration: root.controller.duration
            languageCount: root.controller.languageCount
            codec: root.controller.codec
            rating: root.controller.rating
        }
        Text {
            objectName: "detailPlot"
            textFormat: Text.PlainText
            width: parent.width
            text: root.controller.plot
            // Set, so that mirroring turns it for Latin plots too.
            horizontalAlignment: Text.AlignLeft
            color: AppColors.text
            font: AppFonts.bodyLarge
            wrapMode: Text.WordWrap
            maximumLineCount: 6
            elide: Text.ElideRight
        }
        // Full width, so that mirrored layouts place them from the right edge.
        Row {
            width: parent.width
            visible: root.controller.genre !== ""
            spacing: 8
            TintedIcon {
                name: "ic_tag.svg"
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "detailGenre"
                textFormat: Text.PlainText
                text: root.controller.genre
                color: AppColors.textDim
                font: AppFonts.bodyLarge
            }
        }
        Row {
            id: buttonRow
            width: parent.width
            spacing: 0
        }
    }
}
