pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// What to do with a playlist: connect, edit or delete. Every button closes
// the box first.
FocusScope {
    id: root

    property int dialogId: -1
    property int tileIndex: -1
    // The button Enter presses (Up and Down move it), so that the box works
    // from the keyboard as well.
    property int current: 0
    readonly property var actions: ["connect", "edit", "delete"]
    signal chosen(string action, int tileIndex)

    objectName: "playlistActions"
    focus: true
    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.ArrowDown || key === Keyboard.Tab)
            root.current = Math.min(root.current + 1, 2)
        else if (key === Keyboard.ArrowUp || key === Keyboard.BackTab)
            root.current = Math.max(root.current - 1, 0)
        else if (key === Keyboard.Enter || key === Keyboard.Space)
            root.choose(root.actions[root.current])
        else
            return
        event.accepted = true
    }
    AfterLayout { onAfterFirstLayout: root.forceActiveFocus() }

    function choose(action: string) {
        Dialogs.close(root.dialogId)
        root.chosen(action, root.tileIndex)
    }

    Column {
        anchors.centerIn: parent
        spacing: 20
        NormalBtn {
            objectName: "actionConnect"
            text: qsTrId("connect")
            buttonWidth: 250
            buttonHeight: 40
            color: "#2F2F2F"
            highlighted: root.current === 0
            onClicked: root.choose("connect")
        }
        NormalBtn {
            objectName: "actionEdit"
            text: qsTrId("edit")
            buttonWidth: 250
            buttonHeight: 40
            color: "#2F2F2F"
            highlighted: root.current === 1
            onClicked: root.choose("edit")
        }
        NormalBtn {
            objectName: "actionDelete"
            text: qsTrId("delete")
            buttonWidth: 250
            buttonHeight: 40
            color: "#2F2F2F"
            highlighted: root.current === 2
            onClicked: root.choose("delete")
        }
    }
}
