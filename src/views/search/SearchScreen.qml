pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// Search over the whole catalogue; in "home" mode the home page of the menu.
FocusScope {
    id: root

    // "home" for the home page of the menu, else what is searched.
    required property string findMode
    required property string initialText
    // The home screen when shown in its page area (null when pushed).
    property HomeController home: null

    objectName: "searchScreen"
    focus: true

    PlaceholderPage {
        anchors.fill: parent
        focus: true
        title: root.findMode === "home" ? qsTrId("home") : qsTrId("search")
        closable: !root.home
    }
}
