pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import QtQuick.Controls.Basic

// The PIN field: at most four digits shown as dots, centred with wide
// spacing; red border when not valid. Enter hands the PIN to `submitted`;
// the field keeps the focus, so that after a wrong PIN the next digits land
// in it.
TextField {
    id: root

    property bool valid: true
    signal submitted(string pin)

    objectName: "lockInput"
    implicitHeight: 50
    implicitWidth: 280
    leftPadding: 20
    rightPadding: 20
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    maximumLength: 4
    echoMode: TextInput.Password
    passwordCharacter: "\u2022"
    inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
    placeholderText: "****"
    placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)
    font.family: AppFonts.family
    font.pixelSize: 20
    font.letterSpacing: 20
    color: "white"
    selectionColor: AppColors.accent
    background: Rectangle {
        radius: 4
        color: AppColors.dialog
        border.width: 1
        border.color: root.valid ? Qt.rgba(1, 1, 1, root.activeFocus ? 0.35 : 0.1) : AppColors.invalid
    }
    onAccepted: root.submitted(root.text)
}
