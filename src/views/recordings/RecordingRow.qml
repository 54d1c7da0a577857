pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// One recording: title, channel, start, status, size and duration, and the
// actions it allows (play, show in folder, delete; cancel for a schedule).
FocusScope {
    id: root

    required property int index
    required property string recordingId
    required property string title
    required property string channel
    required property string statusText
    required property int status
    required property string when
    required property string size
    required property string duration
    required property string details
    required property bool canPlay
    required property bool canCancel
    required property bool canDelete
    required property RecordingsController controller
    property int action: 0

    objectName: "recordingRow_" + index
    height: 92

    readonly property var actions: {
        const a = []
        if (root.canPlay) a.push("play")
        if (root.canPlay) a.push("folder")
        if (root.canDelete) a.push("delete")
        if (root.canCancel) a.push("cancel")
        return a
    }

    function run(name: string) {
        if (name === "play") root.controller.play(root.index)
        else if (name === "folder") root.controller.showInFolder(root.index)
        else if (name === "delete") root.controller.askDelete(root.index)
        else if (name === "cancel") root.controller.cancel(root.index)
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.ArrowRight && root.action < root.actions.length - 1) {
            root.action++
            event.accepted = true
        } else if (key === Keyboard.ArrowLeft && root.action > 0) {
            root.action--
            event.accepted = true
        } else if ((key === Keyboard.Enter || key === Keyboard.Space) && root.actions.length > 0) {
            root.run(root.actions[Math.min(root.action, root.actions.length - 1)])
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.activeFocus ? "#33B43FEB" : "#1AFFFFFF"
        border.color: root.activeFocus ? "white" : "transparent"
        border.width: 2
    }

    Rectangle {
        id: dot
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        radius: 7
        color: root.status === 1 ? "#E53935" : "transparent"
        border.color: root.status === 1 ? "#E53935" : "#80FFFFFF"
        border.width: 2
    }

    Column {
        anchors.left: dot.right
        anchors.leftMargin: 16
        anchors.right: buttons.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            font: AppFonts.titleMedium
        }
        Text {
            objectName: "recordingDetails"
            width: parent.width
            text: root.details
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#B3FFFFFF"
            font: AppFonts.bodyMedium
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Repeater {
            model: root.actions
            delegate: Rectangle {
                id: button
                required property int index
                required property string modelData
                objectName: "recordingAction_" + modelData
                width: label.implicitWidth + 28
                height: 40
                radius: 8
                color: (root.activeFocus && root.action === index) || hover.containsMouse ? "#B43FEB" : "#26FFFFFF"
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: button.modelData === "play" ? qsTrId("play")
                        : button.modelData === "folder" ? qsTrId("recording_show_folder")
                        : button.modelData === "delete" ? qsTrId("delete")
                        : qsTrId("recording_cancel")
                    textFormat: Text.PlainText
                    color: "white"
                    font: AppFonts.bodyMedium
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: root.run(button.modelData)
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        z: -1
        onClicked: root.ListView.view.currentIndex = root.index
    }
}
