pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The guide sources of the active playlist in the framed dialog: each source
// with how many channels it matched (or why it failed) and a tick for on or
// off, a field to add an address or a local file, "refresh guide now", and
// the last import's result. Keys: Up and Down move over the sources, Enter or
// Space turns the highlighted one on or off; Tab walks sources -> field ->
// Add -> Refresh -> sources; Enter in the field adds.
FocusScope {
    id: root

    property int dialogId: -1
    property alias controller: sources

    objectName: "guideSourcesPanel"
    focus: true

    GuideSourcesController {
        id: sources
        objectName: "guideSourcesController"
        context: AppContext
        onHighlightedChanged: list.positionViewAtIndex(sources.highlighted, ListView.Contain)
    }

    // 0: the sources, 1: the field, 2: Add, 3: Refresh.
    property int keyTarget: 0
    onKeyTargetChanged: {
        if (root.keyTarget === 1)
            address.field.forceActiveFocus()
        else
            root.forceActiveFocus()
    }

    function add() {
        if (sources.addSource(address.text))
            address.text = ""
    }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Tab || key === Keyboard.BackTab) {
            root.keyTarget = (root.keyTarget + (key === Keyboard.BackTab ? 3 : 1)) % 4
        } else if (key === Keyboard.Enter || key === Keyboard.Space) {
            if (root.keyTarget === 0)
                sources.toggle(sources.highlighted)
            else if (root.keyTarget === 2)
                root.add()
            else if (root.keyTarget === 3)
                sources.refreshNow()
            else
                return
        } else if (root.keyTarget === 0 && key === Keyboard.ArrowDown) {
            sources.moveHighlight(1)
        } else if (root.keyTarget === 0 && key === Keyboard.ArrowUp) {
            sources.moveHighlight(-1)
        } else {
            return
        }
        event.accepted = true
    }

    AfterLayout { onAfterFirstLayout: root.forceActiveFocus() }

    Text {
        id: status
        objectName: "guideStatus"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: sources.status
        color: "white"
        font: AppFonts.withWeight(AppFonts.sized(AppFonts.TitleMedium, 15), AppFonts.fontWeightBold)
    }

    ListView {
        id: list
        objectName: "guideSourceRows"
        anchors { left: parent.left; right: parent.right; top: status.bottom; topMargin: 12; bottom: address.top; bottomMargin: 12 }
        clip: true
        model: sources
        currentIndex: sources.highlighted
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        delegate: Item {
            id: row
            required property int index
            required property string address
            required property string origin
            required property bool sourceEnabled
            required property string detail
            objectName: "guideSource" + index
            width: ListView.view.width
            height: 64

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: mouse.containsMouse || (root.keyTarget === 0 && row.index === sources.highlighted)
                       ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
            }
            Column {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: mark.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    width: parent.width
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    text: row.address
                    color: "white"
                    opacity: row.sourceEnabled ? 1 : 0.5
                    font: AppFonts.withWeight(AppFonts.sized(AppFonts.TitleMedium, 15), AppFonts.fontWeightBold)
                }
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: row.detail
                    visible: row.detail !== ""
                    color: "white"
                    opacity: 0.7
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
                name: row.sourceEnabled ? "check_on.png" : "check_off.png"
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    root.keyTarget = 0
                    sources.highlighted = row.index
                    sources.toggle(row.index)
                }
            }
        }
    }

    NormalInputWidget {
        id: address
        objectName: "guideSourceAddress"
        anchors { left: parent.left; right: parent.right; bottom: addError.top; bottomMargin: 4 }
        label: ""
        hint: qsTrId("guide_source_hint")
        valid: sources.addError === ""
        field.onActiveFocusChanged: if (address.field.activeFocus) root.keyTarget = 1
    }
    // Enter in the field adds what it holds.
    Connections {
        target: address.field
        function onAccepted() { root.add() }
    }
    Text {
        id: addError
        anchors { left: parent.left; right: parent.right; bottom: buttons.top; bottomMargin: 10 }
        height: sources.addError !== "" ? 22 : 0
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: sources.addError
        color: AppColors.invalid
        font: AppFonts.sized(AppFonts.BodyMedium, 13)
    }

    Row {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        spacing: 10
        NormalBtn {
            objectName: "guideSourceAdd"
            highlighted: root.keyTarget === 2
            text: qsTrId("add_guide_source")
            buttonWidth: (buttons.width - 10) / 2 - 20
            buttonHeight: 50
            onClicked: root.add()
        }
        NormalBtn {
            objectName: "guideRefreshNow"
            highlighted: root.keyTarget === 3
            text: qsTrId("refresh_guide_now")
            buttonWidth: (buttons.width - 10) / 2 - 20
            buttonHeight: 50
            enabled: !sources.importing
            onClicked: sources.refreshNow()
        }
    }
}
