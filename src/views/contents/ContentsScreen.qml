pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The movies or series browser of the home screen.
FocusScope {
    id: root

    // ContentsType: movies or series.
    required property int contentType
    required property HomeController home

    objectName: "contentsScreen"
    focus: true

    PlaceholderPage {
        anchors.fill: parent
        focus: true
        title: root.contentType === 2 ? qsTrId("series") : qsTrId("movies")
        closable: false
    }
}
