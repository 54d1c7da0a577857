pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A movie's details, pushed over the screen that opened it.
FocusScope {
    id: root

    required property var content

    objectName: "contentDetailScreen"
    focus: true

    PlaceholderPage {
        anchors.fill: parent
        focus: true
        title: qsTrId("movies")
        closable: true
    }
}
