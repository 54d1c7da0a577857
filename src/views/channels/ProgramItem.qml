pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One programme of the guide: start and end time, then the title on one
// line; red for the programme on air, white for the others. A programme
// still to come shows a bell when it has a reminder (a faint one while it is
// highlighted and has none: Enter or a click sets it). A red dot marks a
// programme whose recording is scheduled or running (R schedules it).
Item {
    id: root

    required property string startText
    required property string endText
    required property string title
    required property bool isCurrent
    required property bool canRemind
    required property bool reminded
    required property bool recordScheduled
    property bool highlighted: false
    signal tapped()

    readonly property color textColor: isCurrent ? "#FF4D4D" : "white"

    implicitHeight: 30
    implicitWidth: 300

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: -6
        anchors.rightMargin: -6
        radius: 4
        color: "#33FFFFFF"
        visible: root.highlighted
    }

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
            width: parent.width - times.width - parent.spacing - (bell.visible ? bell.width + parent.spacing : 0)
                   - (recordMark.visible ? recordMark.width + parent.spacing : 0)
            text: root.title
            color: root.textColor
            font: AppFonts.bodyMedium
            // Set, so that mirroring turns it for Latin titles too.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Rectangle {
            id: recordMark
            objectName: "programRecordMark"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.recordScheduled
            width: 12
            height: 12
            radius: 6
            color: "#FF3B30"
        }
        TintedIcon {
            id: bell
            objectName: "programBell"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: "ic_bell.svg"
            color: root.reminded ? "#FFC94D" : "white"
            opacity: root.reminded ? 1 : 0.45
            visible: root.canRemind && (root.reminded || root.highlighted)
        }
    }

    TapHandler { onTapped: root.tapped() }
}
