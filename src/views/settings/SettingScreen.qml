pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The settings page of the home screen.
FocusScope {
    id: root

    required property HomeController home

    objectName: "settingScreen"
    focus: true

    PlaceholderPage {
        anchors.fill: parent
        focus: true
        title: qsTrId("settings")
        closable: false
    }
}
