pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A settings panel of choice rows (one or several) with OK / Cancel. The
// rows, the choice and what OK stores are the model's.
FocusScope {
    id: root

    property int dialogId: -1
    required property int kind
    property alias model: choices
    signal accepted()

    focus: true

    ChoicePanelModel {
        id: choices
        objectName: "choicePanelModel"
        context: AppContext
        kind: root.kind
        onHighlightedChanged: root.focusRow(choices.highlighted)
    }

    function focusRow(row: int) {
        rows.currentIndex = row
        rowFocus.restart()
    }
    Timer {
        id: rowFocus
        interval: 50
        onTriggered: rows.positionViewAtIndex(rows.currentIndex, ListView.Contain)
    }

    AfterLayout {
        onAfterFirstLayout: {
            root.forceActiveFocus()
            // The language and offset lists start with the chosen row near the top.
            if ((root.kind === ChoicePanelModel.Language || root.kind === ChoicePanelModel.GuideOffset)
                    && choices.chosenRow > 5)
                scroll.to = Math.max(0, choices.chosenRow - 3) * 50
            if (scroll.to > 0)
                scroll.start()
        }
    }
    NumberAnimation { id: scroll; target: rows; property: "contentY"; duration: 300 }

    // Tab walks rows -> OK -> Cancel -> rows, so that the panel can be
    // confirmed without the mouse (0: the rows, 1: OK, 2: Cancel).
    property int keyTarget: 0

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Tab || key === Keyboard.BackTab) {
            root.keyTarget = (root.keyTarget + (key === Keyboard.BackTab ? 2 : 1)) % 3
        } else if (key === Keyboard.Enter || key === Keyboard.Space) {
            if (root.keyTarget === 1)
                root.ok()
            else if (root.keyTarget === 2)
                Dialogs.close(root.dialogId)
            else
                choices.choose(choices.highlighted)
        } else if (key === Keyboard.ArrowDown) {
            root.keyTarget = 0
            choices.moveHighlight(1)
        } else if (key === Keyboard.ArrowUp) {
            root.keyTarget = 0
            choices.moveHighlight(-1)
        } else {
            return
        }
        event.accepted = true
    }

    function ok() {
        choices.accept()
        Dialogs.close(root.dialogId)
        root.accepted()
    }

    ListView {
        id: rows
        objectName: "choiceRows"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; bottomMargin: 15 }
        clip: true
        model: choices
        currentIndex: choices.highlighted
        boundsBehavior: Flickable.StopAtBounds
        // The page's own key listener moves the selection.
        keyNavigationEnabled: false
        delegate: CheckItem {
            required property int index
            required property string titleId
            required property string rowTitle
            objectName: "choiceRow" + index
            width: ListView.view.width
            height: 50
            title: titleId !== "" ? qsTrId(titleId) : rowTitle
            highlighted: root.keyTarget === 0 && index === choices.highlighted
            onClicked: {
                choices.highlighted = index
                choices.choose(index)
            }
        }
    }

    Row {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        // each button carries a 10 margin: 30 between the drawn buttons
        spacing: 10
        NormalBtn {
            objectName: "panelOk"
            highlighted: root.keyTarget === 1
            text: qsTrId("ok").toUpperCase()
            buttonWidth: (buttons.width - 10) / 2 - 20
            buttonHeight: 50
            onClicked: root.ok()
        }
        NormalBtn {
            objectName: "panelCancel"
            highlighted: root.keyTarget === 2
            text: qsTrId("cancel").toUpperCase()
            buttonWidth: (buttons.width - 10) / 2 - 20
            buttonHeight: 50
            color: AppColors.pinButton
            onClicked: Dialogs.close(root.dialogId)
        }
    }
}
