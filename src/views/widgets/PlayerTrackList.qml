pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The choices of a track dialog, one row each with a check mark on the
// current one; arrows move, Enter or Space chooses, a click chooses.
ListView {
    id: root

    required property TrackChoicesModel choices
    required property int selectedIndex
    signal chosen(string id)

    objectName: "trackList"
    clip: true
    focus: true
    model: choices
    currentIndex: Math.max(0, selectedIndex)
    keyNavigationEnabled: true

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if ((key === Keyboard.Enter || key === Keyboard.Space) && currentIndex >= 0) {
            event.accepted = true
            root.chosen(root.choices.trackIdAt(currentIndex))
        }
    }

    delegate: CheckItem {
        id: row
        required property string trackId
        required property string label
        required property int index
        width: ListView.view.width
        title: label
        checked: index === root.selectedIndex
        highlighted: ListView.isCurrentItem
        onClicked: root.chosen(trackId)
    }
}
