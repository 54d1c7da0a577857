pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The Recordings page of the home screen: finished, running and scheduled
// recordings, newest work first. Up and down walk the rows, left and right
// the row's actions, Enter runs the focused one.
FocusScope {
    id: root

    objectName: "recordingsScreen"
    property HomeController home: null
    property alias controller: controller

    focus: true

    RecordingsController {
        id: controller
        objectName: "recordingsController"
        context: AppContext
    }


    HeaderView {
        id: header
        objectName: "pageTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTrId("recordings")
    }

    Text {
        objectName: "recordingsEmpty"
        anchors.centerIn: parent
        visible: controller.empty
        text: qsTrId("recordings_empty")
        textFormat: Text.PlainText
        color: "#B3FFFFFF"
        font: AppFonts.titleMedium
    }

    ListView {
        id: list
        objectName: "recordingsList"
        anchors.fill: parent
        anchors.topMargin: header.height + 10
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        clip: true
        spacing: 10
        focus: true
        keyNavigationEnabled: true
        model: controller.recordings
        delegate: RecordingRow {
            width: ListView.view.width
            controller: controller
        }
    }
}
