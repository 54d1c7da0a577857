pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A series' details with its seasons, pushed over the screen that opened it.
FocusScope {
    id: root

    required property var content

    objectName: "seriesDetailScreen"
    focus: true

    PlaceholderPage {
        anchors.fill: parent
        focus: true
        title: qsTrId("series")
        closable: true
    }
}
