pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import Qt5Compat.GraphicalEffects

// A one-line label that, when it does not fit and `running` is set, scrolls
// sideways endlessly at 50 pixels per second with faded edges.
Item {
    id: root

    required property string text
    property font font
    property color color: "white"
    property bool running: true
    property int horizontalAlignment: Text.AlignLeft
    readonly property bool overflowing: label.implicitWidth > width + 0.5
    readonly property bool scrolling: overflowing && running
    readonly property real gap: 40
    // The alignment as drawn: mirrored layouts (right-to-left languages) swap left and right.
    readonly property int shownAlignment: !LayoutMirroring.enabled ? horizontalAlignment
        : horizontalAlignment === Text.AlignLeft ? Text.AlignRight
        : horizontalAlignment === Text.AlignRight ? Text.AlignLeft
        : horizontalAlignment
    property real offset: 0

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    clip: true

    Item {
        id: strip
        anchors.fill: parent
        layer.enabled: root.scrolling
        layer.effect: OpacityMask { maskSource: fadeMask }

        Text {
            id: label
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            x: root.overflowing ? root.offset
               : root.shownAlignment === Text.AlignHCenter ? (root.width - implicitWidth) / 2
               : root.shownAlignment === Text.AlignRight ? root.width - implicitWidth : 0
            text: root.text
            font: root.font
            color: root.color
            elide: root.scrolling ? Text.ElideNone : Text.ElideRight
            width: root.scrolling ? implicitWidth : Math.min(implicitWidth, root.width)
        }

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            visible: root.scrolling
            x: label.x + label.implicitWidth + root.gap
            text: root.text
            font: root.font
            color: root.color
        }
    }

    LinearGradient {
        id: fadeMask
        anchors.fill: parent
        visible: false
        start: Qt.point(0, 0)
        end: Qt.point(root.width, 0)
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.06; color: "white" }
            GradientStop { position: 0.94; color: "white" }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    NumberAnimation on offset {
        running: root.scrolling
        from: 0
        to: -(label.implicitWidth + root.gap)
        duration: Math.max(1, (label.implicitWidth + root.gap) / 50 * 1000)
        loops: Animation.Infinite
        onStopped: root.offset = 0
    }
}
