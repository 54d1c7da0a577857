pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// "Choose guide channel" in the framed dialog: a search field over the
// imported guide's channels and the list of them, under "Match
// automatically". Keys: the field has the focus first; Down moves into the
// list, Up and Down move in it (Up from the first row goes back to the
// field), Enter chooses the highlighted row and closes; Tab switches
// between the field and the list.
FocusScope {
    id: root

    property int dialogId: -1
    required property string channelId
    property alias chooser: chooser

    objectName: "guideChannelPanel"
    focus: true

    GuideChannelChooser {
        id: chooser
        objectName: "guideChannelChooser"
        context: AppContext
        channelId: root.channelId
        onHighlightedChanged: list.positionViewAtIndex(Math.max(0, chooser.highlighted), ListView.Contain)
    }

    // Whether the list (not the field) has the keys.
    property bool inList: false
    onInListChanged: {
        if (root.inList)
            root.forceActiveFocus()
        else
            search.field.forceActiveFocus()
    }

    function chooseHighlighted() {
        if (chooser.choose(chooser.highlighted))
            Dialogs.close(root.dialogId)
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Tab || key === Keyboard.BackTab) {
            root.inList = !root.inList
        } else if (key === Keyboard.Enter) {
            root.chooseHighlighted()
        } else if (key === Keyboard.ArrowDown) {
            if (root.inList)
                chooser.moveHighlight(1)
            else
                root.inList = true
        } else if (key === Keyboard.ArrowUp && root.inList) {
            if (chooser.highlighted === 0)
                root.inList = false
            else
                chooser.moveHighlight(-1)
        } else {
            return
        }
        event.accepted = true
    }

    AfterLayout { onAfterFirstLayout: search.field.forceActiveFocus() }

    NormalInputWidget {
        id: search
        objectName: "guideChannelSearch"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        label: ""
        hint: qsTrId("search")
        onEdited: (text) => chooser.filter = text
        field.onActiveFocusChanged: if (search.field.activeFocus) root.inList = false
    }
    // Enter in the field chooses the highlighted row.
    Connections {
        target: search.field
        function onAccepted() { root.chooseHighlighted() }
    }

    ListView {
        id: list
        objectName: "guideChannelRows"
        anchors { left: parent.left; right: parent.right; top: search.bottom; topMargin: 12; bottom: parent.bottom }
        clip: true
        model: chooser
        currentIndex: chooser.highlighted
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        delegate: Item {
            id: row
            required property int index
            required property string name
            required property string xmltvId
            required property string source
            required property bool chosen
            objectName: "guideChannel" + index
            width: ListView.view.width
            height: 56

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: mouse.containsMouse || (root.inList && row.index === chooser.highlighted)
                       ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
            }
            Column {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: mark.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: row.name
                    color: "white"
                    font: AppFonts.withWeight(AppFonts.sized(AppFonts.TitleMedium, 15), AppFonts.fontWeightBold)
                }
                Text {
                    width: parent.width
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    text: row.xmltvId
                    visible: row.xmltvId !== ""
                    color: "white"
                    opacity: 0.6
                    font: AppFonts.sized(AppFonts.BodyMedium, 13)
                }
            }
            TintedIcon {
                id: mark
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 25
                height: 25
                name: row.chosen ? "check_on.png" : "check_off.png"
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    chooser.highlighted = row.index
                    root.chooseHighlighted()
                }
            }
        }
    }
}
