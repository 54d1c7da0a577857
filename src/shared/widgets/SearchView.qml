pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Nuvarro

// The rounded search box. Every change goes to `changeHandler` when one is
// given, else to the search of the catalogue (episodes for `episodes`).
// The clear mark empties it; Enter gives up the focus.
FocusScope {
    id: root

    property bool iconFirst: true
    property string hint: ""
    property string initialText: ""
    property bool episodes: false
    property var changeHandler: null
    property alias text: field.text

    objectName: "searchView"
    implicitWidth: 360
    implicitHeight: 50

    function search(text: string) {
        if (typeof root.changeHandler === "function")
            root.changeHandler(text)
        else
            MyApp.searchTitle(text, root.episodes)
    }

    Component.onCompleted: {
        field.text = root.initialText
        field.cursorPosition = field.text.length
    }

    Rectangle {
        anchors.fill: parent
        radius: 25
        color: Qt.rgba(1, 1, 1, 0.02)
        border.width: 1
        border.color: field.activeFocus ? Qt.rgba(1, 1, 1, 0.35) : Qt.rgba(1, 1, 1, 0.12)
    }

    Row {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        layoutDirection: root.iconFirst ? Qt.LeftToRight : Qt.RightToLeft
        spacing: 10

        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 23
            height: 23
            name: "ic_search.svg"
        }
        TextField {
            id: field
            objectName: "searchField"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 23 - 18 - 2 * row.spacing
            focus: true
            background: null
            font: AppFonts.bodyLarge
            color: "white"
            placeholderText: root.hint !== "" ? root.hint : qsTrId("search")
            placeholderTextColor: Qt.rgba(1, 1, 1, 0.4)
            selectionColor: AppColors.accent
            selectByMouse: true
            onTextEdited: root.search(text)
            onAccepted: field.focus = false
        }
        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: "ic_close.svg"
            opacity: field.text !== "" ? 0.8 : 0

            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                enabled: field.text !== ""
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    field.clear()
                    root.search("")
                }
            }
        }
    }
}
