pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The movies of one cast member, pushed over a detail screen.
FocusScope {
    id: root

    required property var cast

    objectName: "castMoviesScreen"
    focus: true

    PlaceholderPage {
        anchors.fill: parent
        focus: true
        title: qsTrId("cast")
        closable: true
    }
}
