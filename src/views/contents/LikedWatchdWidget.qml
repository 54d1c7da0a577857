pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The badge row on a poster: the rating (one decimal) at the start and, for
// a favourite, a heart in a white circle at the end.
Item {
    id: root

    property bool liked: false
    // The rating as the model prints it ("7.6", "0.0" when unreadable).
    property string ratingText: "0.0"
    property real margin: 10
    property bool showRating: true

    height: 25

    Rectangle {
        objectName: "ratingBadge"
        visible: root.showRating
        anchors.left: parent.left
        anchors.leftMargin: root.margin
        anchors.top: parent.top
        anchors.topMargin: root.margin
        width: 30
        height: 20
        radius: 4
        color: AppColors.accent

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: root.ratingText
            color: "white"
            font: AppFonts.withWeight(AppFonts.bodySmall, AppFonts.fontWeightBold)
        }
    }

    Rectangle {
        objectName: "likedBadge"
        visible: root.liked
        anchors.right: parent.right
        anchors.rightMargin: root.margin
        anchors.top: parent.top
        anchors.topMargin: root.margin
        width: 25
        height: 25
        radius: 12.5
        color: "white"

        TintedIcon {
            anchors.centerIn: parent
            width: 15
            height: 15
            name: "ic_heart.svg"
            color: AppColors.accent
        }
    }
}
