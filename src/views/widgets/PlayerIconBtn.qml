pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A 60 x 60 button of the player's bars: one white picture that turns the
// button's hover colour while the pointer is over it.
CustomTextButton {
    id: root

    required property string icon
    property real iconSize: 30

    // The overlay walks its buttons by Tab itself, so that the walk never
    // runs into the pages under the player; a focused button wears the
    // amber frame and takes Enter and Space, the other keys go on to the
    // overlay (the arrows, Escape).
    activeFocusOnTab: false
    implicitWidth: 60
    implicitHeight: 60

    TintedIcon {
        name: root.icon
        width: root.iconSize
        height: root.iconSize
        color: root.foreground
    }
}
