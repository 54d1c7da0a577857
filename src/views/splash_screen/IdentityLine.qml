pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// "Label : value", selectable with the mouse.
TextEdit {
    required property string label
    required property string value

    text: label + " : " + value
    textFormat: TextEdit.PlainText
    readOnly: true
    selectByMouse: true
    selectionColor: AppColors.accent
    font: AppFonts.sized(AppFonts.BodyLarge, 18)
    color: "white"
}
