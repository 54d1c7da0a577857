import QtQuick
import Nuvarro

// One row of the channel list: number, logo, catch-up clock, name, and a
// heart for favourites or the streaming mark on the selected row. Hovered or
// keyboard-highlighted rows get the purple gradient and a white border.
//
// A search rebuilds the whole list, so a row stays cheap to create: the
// gradient, the scrolling name and the tinted heart are made only for the
// row that shows them. (No bound components here: Qt 6.4 refuses to
// instantiate them in Loaders of pooled list rows.)
FocusScope {
    id: root

    required property int number
    required property string name
    required property string icon
    required property bool archived
    required property bool liked
    property bool isSelected: false
    property bool highlighted: activeFocus
    property bool showArchiveIcon: true
    readonly property bool hovered: mouse.containsMouse
    readonly property bool lit: hovered || highlighted
    readonly property color textColor: isSelected ? "white" : AppColors.textDim
    readonly property font textFont: isSelected ? AppFonts.withWeight(AppFonts.bodyLarge, AppFonts.fontWeightBold)
                                                : AppFonts.bodyLarge
    signal select()
    signal hoveredIn()

    implicitHeight: 50
    implicitWidth: 300
    activeFocusOnTab: true

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Enter) {
            event.accepted = true
            root.select()
        }
    }

    Loader {
        anchors.fill: parent
        anchors.margins: 3
        active: root.lit
        sourceComponent: PurpleGradient { radius: 7 }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 8
        color: "transparent"
        border.color: "white"
        border.width: 1
        visible: root.lit
    }

    // Placed by anchors, which follow the screen's mirroring in
    // right-to-left languages (fixed x values would not).
    Text {
        id: numberText
        objectName: "channelNumber"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: 14
        // Wider only for numbers past three digits, which would run into the logo.
        width: Math.max(34, implicitWidth)
        anchors.verticalCenter: parent.verticalCenter
        text: root.number
        color: root.textColor
        font: root.textFont
    }

    Image {
        id: logo
        objectName: "channelLogo"
        anchors.left: numberText.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 20
        // A logo that cannot be fetched falls back to ours; remembered per
        // address, so a reused row with another channel tries its logo again.
        property string failedIcon: ""
        source: root.icon !== "" && root.icon !== failedIcon ? root.icon : UiUtil.asset("logo.png")
        onStatusChanged: if (status === Image.Error && source.toString() === root.icon) failedIcon = root.icon
        sourceSize.width: 50
        sourceSize.height: 40
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
    }

    Image {
        id: clock
        objectName: "archiveMark"
        anchors.left: logo.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showArchiveIcon && root.archived
        width: visible ? 16 : 0
        height: 16
        source: visible ? UiUtil.asset("ic_clock.svg") : ""
        sourceSize.width: 32
        sourceSize.height: 32
    }

    Item {
        id: nameBox
        objectName: "channelNameBox"
        anchors.left: clock.right
        anchors.leftMargin: clock.visible ? 8 : 0
        anchors.right: mark.left
        anchors.rightMargin: 8
        height: parent.height

        // A plain label for most rows; the scrolling one where it may scroll.
        Text {
            objectName: "channelName"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: !scroller.active
            text: root.name
            color: root.textColor
            font: root.textFont
            // Set, so that mirroring turns it: a Latin name in a right-to-left
            // interface starts beside its number, as an Arabic one does.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Loader {
            id: scroller
            anchors.fill: parent
            active: root.isSelected || root.hovered
            sourceComponent: MarqueeText {
                objectName: "channelName"
                text: root.name
                color: root.textColor
                font: root.textFont
            }
        }
    }

    Item {
        id: mark
        objectName: "channelMark"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: root.isSelected || root.liked ? 18 : 0
        height: 18

        Image {
            objectName: "streamingMark"
            anchors.fill: parent
            visible: root.isSelected
            source: visible ? UiUtil.asset("streaming.svg") : ""
            sourceSize.width: 36
            sourceSize.height: 36
        }
        Loader {
            anchors.fill: parent
            active: root.liked && !root.isSelected
            sourceComponent: TintedIcon {
                objectName: "favoriteMark"
                name: "ic_heart.svg"
                color: "#FF4D6D"
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: if (containsMouse) root.hoveredIn()
        onClicked: root.select()
    }
}
