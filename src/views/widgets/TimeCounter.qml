pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The current local time in the user's 12- or 24-hour form. The owner binds
// `text` to a clock that refreshes itself (the overlay's `clockText`).
Text {
    objectName: "timeCounter"
    textFormat: Text.PlainText
    font: AppFonts.sized(AppFonts.BodyLarge, 18)
    color: "white"
}
