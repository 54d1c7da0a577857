pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The movie and episode player, pushed over the screen that opened it.
FocusScope {
    id: root

    // ContentsType of `content` (movie, episode, channel, programme).
    required property int contentType
    required property var content
    // Set by the navigator while a page lies over this one.
    property bool covered: false

    objectName: "playerScreen"
    focus: true

    PlaceholderPage {
        anchors.fill: parent
        focus: true
        title: qsTrId("play")
        closable: true
    }
}
