import QtQuick
import Nuvarro

// Not bound: the panels below are built by the dialog service's frame,
// outside this file's context.

// The playlists of this device: switch, add, edit and delete them; the
// portal and the values a user types there to attach playlists.
FocusScope {
    id: root

    objectName: "playlistScreen"
    property HomeController home: null
    property alias controller: controller
    property int actionIndex: -1
    property var editing: ({})

    focus: true

    PlaylistController {
        id: controller
        objectName: "playlistController"
        context: AppContext
        onSelectedIndexChanged: root.focusTile(controller.selectedIndex)
    }

    // The screen's key listener takes the keys at start.
    // The keys start on the first tile, framed, as soon as the page shows.
    AfterLayout {
        onAfterFirstLayout: {
            if (controller.selectedIndex < 0 && tiles.count > 0)
                controller.selectedIndex = 0
            root.forceActiveFocus()
        }
    }

    function focusTile(index: int) {
        tiles.currentIndex = index
        focusDelay.restart()
    }
    Timer {
        id: focusDelay
        interval: 50
        onTriggered: if (tiles.currentItem) tiles.currentItem.forceActiveFocus()
    }

    function openTile(index: int) {
        controller.selectedIndex = index
        if (controller.isAddTile(index)) {
            root.goToEdit(index)
            return
        }
        root.actionIndex = index
        Dialogs.showAlertDialog(actionBox, "", 300, 300, { bgColor: "#DD000000" })
    }

    function goToEdit(index: int) {
        if (!controller.mayEdit(index))
            return
        root.editing = controller.playlistAt(index)
        const adding = controller.isAddTile(index)
        Dialogs.showAlertDialog(editor, qsTrId(adding ? "add_playlist" : "str_edit_playlist"), 450, 500, {
            titleFont: AppFonts.headlineMedium,
            contentPadding: { left: 30, top: 10, right: 30, bottom: 10 }
        })
    }

    function act(action: string, index: int) {
        if (action === "connect")
            controller.connectTo(index)
        else if (action === "edit")
            root.goToEdit(index)
        else
            controller.askDelete(index)
    }

    Component {
        id: actionBox
        PlaylistActionBox {
            tileIndex: root.actionIndex
            onChosen: (action, index) => root.act(action, index)
        }
    }
    Component {
        id: editor
        EditPlaylistWidget { playlist: root.editing }
    }

    // A device value with its copy button.
    component DeviceCard: Rectangle {
        id: card
        required property string icon
        required property string label
        required property string value
        required property string message
        required property string copyName
        signal copyRequested(string text, string message)
        height: 70
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.1)
        TintedIcon {
            id: cardIcon
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            name: card.icon
        }
        Column {
            anchors.left: cardIcon.right
            anchors.leftMargin: 12
            anchors.right: copy.left
            anchors.verticalCenter: parent.verticalCenter
            Text {
                textFormat: Text.PlainText
                text: card.label
                font: AppFonts.bodyMedium
                color: Qt.rgba(1, 1, 1, 0.7)
            }
            Text {
                objectName: card.copyName + "Value"
                textFormat: Text.PlainText
                width: parent.width
                text: card.value
                font: AppFonts.titleMedium
                color: "white"
                elide: Text.ElideRight
            }
        }
        CopyTextWidget {
            id: copy
            objectName: card.copyName
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: card.value
            message: card.message
            onCopyRequested: (text, message) => card.copyRequested(text, message)
        }
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        // Left (Right in a mirrored layout) is left to the home screen: it
        // leads to the menu.
        if (key === Keyboard.ArrowDown || key === Keyboard.Tab) {
            controller.moveSelection(1)
        } else if (key === Keyboard.ArrowUp || key === Keyboard.BackTab) {
            controller.moveSelection(-1)
        } else if (key === Keyboard.Enter) {
            if (controller.selectedIndex >= 0)
                root.openTile(controller.selectedIndex)
        } else {
            return
        }
        event.accepted = true
    }

    Row {
        anchors.fill: parent

        Column {
            id: left
            width: parent.width * 5 / 8
            height: parent.height

            HeaderView {
                id: header
                objectName: "pageTitle"
                width: parent.width
                title: qsTrId("playlist")
            }

            ListView {
                id: tiles
                objectName: "playlistTiles"
                width: parent.width - 40
                x: 20
                height: parent.height - header.height - notes.height - 20
                clip: true
                spacing: 15
                model: controller.tiles
                currentIndex: controller.selectedIndex
                boundsBehavior: Flickable.StopAtBounds
                // The page's own key listener moves the selection; the
                // selected tile holds the focus, and the pointer only tints
                // the tile it is over.
                keyNavigationEnabled: false
                focus: true
                delegate: PlaylistItem {
                    required property int index
                    objectName: "playlistTile" + index
                    width: ListView.view.width
                    selected: index === controller.selectedIndex
                    focus: selected
                    onClicked: root.openTile(index)
                }
            }

            Column {
                id: notes
                x: 20
                width: parent.width - 40
                spacing: 6
                topPadding: 10
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: qsTrId("notification_title")
                    font: AppFonts.titleLarge
                    color: "white"
                    wrapMode: Text.Wrap
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: qsTrId("notification_body")
                    font: AppFonts.bodyLarge
                    lineHeight: 1.5
                    color: "white"
                    wrapMode: Text.Wrap
                }
            }
        }

        Column {
            id: right
            width: parent.width * 3 / 8
            height: parent.height
            topPadding: AppContext.window && AppContext.window.large ? 200 : 150
            leftPadding: 50
            rightPadding: 50
            spacing: 10

            NormalBtn {
                objectName: "openPortal"
                text: qsTrId("open_website")
                buttonWidth: right.width - 100
                buttonHeight: 50
                color: "#B61A15"
                onClicked: controller.openPortal()
            }
            NormalBtn {
                objectName: "portalAddress"
                text: controller.portalPageUrl
                buttonWidth: right.width - 100
                buttonHeight: 40
                color: "transparent"
                onClicked: controller.openPortal()
            }
            Text {
                textFormat: Text.PlainText
                width: right.width - 100
                text: qsTrId("to_add_manage")
                font: AppFonts.bodyLarge
                color: "white"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            DeviceCard {
                icon: "ic_device.svg"
                label: qsTrId("mac_address")
                value: controller.macAddress
                message: "Copied MAC address"
                copyName: "copyMac"
                width: right.width - 100
                onCopyRequested: (text, message) => controller.copy(text, message)
            }
            DeviceCard {
                icon: "ic_key.svg"
                label: qsTrId("device_key")
                value: controller.deviceKey
                message: "Copied Device Key"
                copyName: "copyKey"
                width: right.width - 100
                onCopyRequested: (text, message) => controller.copy(text, message)
            }
        }
    }

    // The switch in progress.
    Rectangle {
        objectName: "playlistBusy"
        anchors.fill: parent
        visible: controller.busy
        color: Qt.rgba(0, 0, 0, 0.5)
        MouseArea { anchors.fill: parent; hoverEnabled: true }
        LoadingWidget { anchors.centerIn: parent }
    }
}
