pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One programme of the guide: start and end time, then the title on one
// line; red for the programme on air, white for the others.
Item {
    id: root

    required property string startText
    required property string endText
    required property string title
    required property bool isCurrent
    signal tapped()

    readonly property color textColor: isCurrent ? "#FF4D4D" : "white"

    implicitHeight: 30
    implicitWidth: 300

    Row {
        anchors.fill: parent
        spacing: 14

        Text {
            id: times
            objectName: "programTimes"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.startText + " - " + root.endText
            color: root.textColor
            font: AppFonts.withWeight(AppFonts.bodyMedium, AppFonts.fontWeightMedium)
        }
        Text {
            objectName: "programTitle"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - times.width - parent.spacing
            text: root.title
            color: root.textColor
            font: AppFonts.bodyMedium
            // Set, so that mirroring turns it for Latin titles too.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    TapHandler { onTapped: root.tapped() }
}
