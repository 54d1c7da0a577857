pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import QtQuick.Controls.Basic

// A labelled text field on a dark, rounded background; red border when the
// content is not valid. Enter finishes the input and gives up the focus.
Column {
    id: root

    required property string label
    property alias text: field.text
    property string hint: ""
    property bool valid: true
    property real fieldHeight: 50
    property alias field: field
    signal edited(string text)

    spacing: 8

    Text {
        textFormat: Text.PlainText
        text: root.label
        visible: root.label !== ""
        font: AppFonts.bodyMedium
        color: Qt.rgba(1, 1, 1, 0.7)
    }

    TextField {
        id: field
        objectName: "inputField"
        width: root.width
        height: root.fieldHeight
        leftPadding: 16
        rightPadding: 16
        verticalAlignment: TextInput.AlignVCenter
        font: AppFonts.bodyLarge
        color: "white"
        placeholderText: root.hint
        placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)
        selectionColor: AppColors.accent
        selectByMouse: true
        background: Rectangle {
            radius: 6
            color: AppColors.inputBackground
            border.width: 1
            border.color: !root.valid ? AppColors.invalid
                         : field.activeFocus ? Qt.rgba(1, 1, 1, 0.45) : Qt.rgba(1, 1, 1, 0.1)
        }
        onTextEdited: root.edited(text)
        onAccepted: field.focus = false
    }
}
