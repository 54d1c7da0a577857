pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// What a catalogue screen shows where a list that could not be loaded would
// be: why, and Reload. A list that is really empty shows nothing of this.
Column {
    id: root

    required property CatalogueStatus status

    objectName: "listFailureView"
    visible: status.failed
    spacing: 16

    Text {
        objectName: "listFailureText"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.status.failed ? qsTrId(root.status.failureTextId) : ""
        color: "white"
        font: AppFonts.bodyLarge
    }

    NormalBtn {
        objectName: "listFailureReload"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("reload").toUpperCase()
        buttonWidth: 170
        buttonHeight: 44
        onClicked: root.status.reload()
    }
}
