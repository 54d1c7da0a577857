pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The line under a detail screen's title: year, duration, languages, codec
// and rating, each only when there is something to show.
Row {
    id: root

    required property string year
    required property string duration
    required property int languageCount
    required property string codec
    required property string rating

    spacing: 10

    component Dot: Rectangle {
        width: 5
        height: 5
        radius: 2.5
        color: AppColors.textDim
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }
    component Badge: Rectangle {
        id: badge
        required property string text
        width: label.implicitWidth + 16
        height: label.implicitHeight + 6
        radius: 4
        color: "transparent"
        border.color: AppColors.textDim
        border.width: 1
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: badge.text
            color: "white"
            font: AppFonts.bodyMedium
        }
    }

    Text {
        objectName: "detailYear"
        textFormat: Text.PlainText
        visible: root.year !== ""
        text: root.year
        color: "white"
        font: AppFonts.bodyLarge
    }
    Dot { visible: root.year !== "" && root.duration !== "" }
    TintedIcon {
        visible: root.duration !== ""
        name: "ic_clock.svg"
        width: 18
        height: 18
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "detailDuration"
        textFormat: Text.PlainText
        visible: root.duration !== ""
        text: root.duration
        color: "white"
        font: AppFonts.bodyLarge
    }
    Dot { visible: root.languageCount > 0 }
    Text {
        objectName: "detailLanguages"
        textFormat: Text.PlainText
        visible: root.languageCount > 0
        text: root.languageCount + " " + qsTrId("language")
        color: "white"
        font: AppFonts.bodyLarge
    }
    Badge {
        objectName: "detailCodec"
        visible: root.codec !== ""
        text: root.codec
    }
    Badge {
        objectName: "detailRating"
        visible: root.rating !== ""
        text: root.rating
    }
}
