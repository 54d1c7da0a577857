pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The page of an area whose screen is not available: its title only.
FocusScope {
    id: root

    required property HomeController home
    required property int entry

    objectName: "placeholderPage"

    HeaderView {
        objectName: "pageTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId(root.home.titleId(root.entry))
        topSpacing: 40
        bottomSpacing: 20
        leftSpacing: 20
    }
}
