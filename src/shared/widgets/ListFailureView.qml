pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// What a catalogue screen shows where a list that could not be loaded would
// be: why, and Reload. A list that is really empty shows nothing of this.
// The view takes the keyboard focus as a whole, where the screen's key map
// sends it: Reload is then highlighted and Enter or Space reloads.
Column {
    id: root

    required property CatalogueStatus status

    objectName: "listFailureView"
    visible: status.failed
    spacing: 16
    activeFocusOnTab: visible

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Enter || key === Keyboard.Space) {
            event.accepted = true
            root.status.reload()
        }
    }

    Text {
        objectName: "listFailureText"
        textFormat: Text.PlainText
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
        highlighted: root.activeFocus
        onClicked: root.status.reload()
    }
}
