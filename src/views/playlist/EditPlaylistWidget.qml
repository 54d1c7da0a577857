pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Nuvarro

// The playlist editor: name and address, OK / Cancel. Shown in the framed
// dialog; it closes its own dialog, never the topmost one.
FocusScope {
    id: root

    property int dialogId: -1
    property var playlist: ({})

    EditPlaylistController {
        id: controller
        objectName: "editPlaylistController"
        context: AppContext
        playlistId: root.playlist.id ?? ""
        onSaved: Dialogs.close(root.dialogId)
    }

    AfterLayout { onAfterFirstLayout: nameInput.field.forceActiveFocus() }

    Column {
        anchors.fill: parent
        spacing: 12

        NormalInputWidget {
            id: nameInput
            objectName: "playlistNameInput"
            width: parent.width
            label: qsTrId("playlist_name")
            hint: "Name"
            fieldHeight: 40
            valid: controller.nameValid
            text: root.playlist.name ?? ""
            focus: true
        }
        NormalInputWidget {
            id: urlInput
            objectName: "playlistUrlInput"
            width: parent.width
            label: qsTrId("enter_m3u")
            hint: "http://server_domain:8080"
            fieldHeight: 100
            valid: controller.urlValid
            text: root.playlist.url ?? ""
        }
        // A playlist file of this computer instead of an address.
        NormalBtn {
            objectName: "editorChooseFile"
            text: qsTrId("choose_file")
            buttonWidth: 180
            buttonHeight: 36
            color: AppColors.pinButton
            onClicked: fileDialog.open()
        }
        FileDialog {
            id: fileDialog
            objectName: "playlistFileDialog"
            nameFilters: ["Playlists (*.m3u *.m3u8)", "All files (*)"]
            onAccepted: {
                const address = controller.addressOfFile(selectedFile)
                if (address !== "")
                    urlInput.text = address
            }
        }
        Connections {
            target: urlInput.field
            function onAccepted() { controller.submit(nameInput.text, urlInput.text) }
        }
        Text {
            objectName: "editorMessage"
            textFormat: Text.PlainText
            width: parent.width
            text: controller.message
            color: AppColors.invalid
            font: AppFonts.bodyMedium
            wrapMode: Text.Wrap
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            NormalBtn {
                objectName: "editorOk"
                text: qsTrId("ok").toUpperCase()
                buttonWidth: 180
                buttonHeight: 45
                onClicked: controller.submit(nameInput.text, urlInput.text)
            }
            NormalBtn {
                objectName: "editorCancel"
                text: qsTrId("cancel").toUpperCase()
                buttonWidth: 180
                buttonHeight: 45
                color: AppColors.pinButton
                onClicked: Dialogs.close(root.dialogId)
            }
        }
    }
}
