pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// Catch-up: past programmes of the channels with an archive.
FocusScope {
    id: root

    // The channel whose past programmes are listed first (null: the first one).
    required property var channel
    property HomeController home: null

    objectName: "replyScreen"
    focus: true

    PlaceholderPage {
        anchors.fill: parent
        focus: true
        title: qsTrId("catch_up")
        closable: !root.home
    }
}
