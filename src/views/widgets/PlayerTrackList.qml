pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The content of a track dialog: one row per track with a tick on the chosen
// one, and OK and Cancel under the list. A click or Space ticks a row; OK
// confirms the ticked row (with none ticked it only closes); Cancel closes.
// By keyboard: Up and Down move, Space ticks, Enter ticks and confirms, Tab
// reaches the buttons, Escape cancels.
FocusScope {
    id: root

    required property TrackChoicesModel choices
    required property int selectedIndex
    // The row ticked now; starts at the track in use.
    property int chosenIndex: selectedIndex
    // 0: the list, 1: OK, 2: Cancel (keyboard).
    property int keyZone: 0
    signal chosen(string id)
    signal cancelled()

    objectName: "trackList"
    focus: true
    implicitHeight: list.contentHeight + buttons.height

    function confirm() {
        if (root.chosenIndex >= 0 && root.chosenIndex < list.count)
            root.chosen(root.choices.trackIdAt(root.chosenIndex))
        else
            root.cancelled()
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        event.accepted = true
        if (key === Keyboard.Escape) {
            root.cancelled()
        } else if (key === Keyboard.Tab || key === Keyboard.BackTab) {
            root.keyZone = (root.keyZone + (key === Keyboard.BackTab ? 2 : 1)) % 3
        } else if (root.keyZone === 0 && key === Keyboard.ArrowDown) {
            list.incrementCurrentIndex()
        } else if (root.keyZone === 0 && key === Keyboard.ArrowUp) {
            list.decrementCurrentIndex()
        } else if (root.keyZone !== 0 && (key === Keyboard.ArrowLeft || key === Keyboard.ArrowRight)) {
            root.keyZone = root.keyZone === 1 ? 2 : 1
        } else if (key === Keyboard.Space && root.keyZone === 0) {
            root.chosenIndex = list.currentIndex
        } else if (key === Keyboard.Enter || key === Keyboard.Space) {
            if (root.keyZone === 0) {
                root.chosenIndex = list.currentIndex
                root.confirm()
            } else if (root.keyZone === 1) {
                root.confirm()
            } else {
                root.cancelled()
            }
        } else {
            event.accepted = false
        }
    }

    ListView {
        id: list
        objectName: "trackRows"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        clip: true
        model: root.choices
        currentIndex: Math.max(0, root.selectedIndex)
        highlightMoveDuration: 300
        // A long list opens with the chosen row near the top.
        Component.onCompleted: if (root.selectedIndex > 7) positionViewAtIndex(root.selectedIndex - 3, ListView.Beginning)

        delegate: CheckItem {
            id: row
            required property string trackId
            required property string label
            required property int index
            objectName: "trackRow" + index
            width: ListView.view.width
            title: label
            checked: index === root.chosenIndex
            highlighted: root.keyZone === 0 && ListView.isCurrentItem
            onClicked: {
                list.currentIndex = row.index
                root.chosenIndex = row.index
            }
        }
    }

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: 60
        spacing: 20
        NormalBtn {
            objectName: "trackOk"
            text: qsTrId("ok").toUpperCase()
            highlighted: root.keyZone === 1
            onClicked: root.confirm()
        }
        NormalBtn {
            objectName: "trackCancel"
            text: qsTrId("cancel").toUpperCase()
            highlighted: root.keyZone === 2
            onClicked: root.cancelled()
        }
    }
}
