pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The notice shown when the backend could not be reached three times in a
// row and nothing is stored: reload (a new series of attempts) or exit.
// Without `canReload` it is the notice of a start that cannot go on (the
// message says why), with exit as the only way out.
// It covers the window and swallows every click outside its buttons.
Rectangle {
    id: root

    objectName: "noConnectView"
    signal reloadClicked()
    signal exitClicked()

    property string message: "We are currently in the process of updating our server\nand will be back online shortly."
    property bool canReload: true
    property int highlighted: -1

    color: AppColors.noticeDim
    onVisibleChanged: if (visible) forceActiveFocus()

    // Without a mouse: Left, Right or Tab pick a button, Enter presses it.
    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.ArrowLeft || key === Keyboard.ArrowRight || key === Keyboard.Tab
                || key === Keyboard.BackTab) {
            root.highlighted = root.highlighted === 0 || !root.canReload ? 1 : 0
            event.accepted = true
        } else if ((key === Keyboard.Enter || key === Keyboard.Space) && root.highlighted >= 0) {
            event.accepted = true
            if (root.highlighted === 0)
                root.reloadClicked()
            else
                root.exitClicked()
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent
        spacing: 30

        Text {
            objectName: "noticeMessage"
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width - 200)
            text: root.message
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.5
            font: AppFonts.sized(AppFonts.BodyLarge, 20)
            color: "white"
        }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 260
            source: UiUtil.asset("image_connection.png")
            fillMode: Image.PreserveAspectFit
            opacity: 0.7
            smooth: true
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30 - 20

            NormalBtn {
                objectName: "reloadButton"
                visible: root.canReload
                text: qsTrId("reload").toUpperCase()
                buttonWidth: 170
                buttonHeight: 46
                highlighted: root.highlighted === 0
                onClicked: root.reloadClicked()
            }
            NormalBtn {
                objectName: "exitButton"
                text: qsTrId("exit").toUpperCase()
                buttonWidth: 170
                buttonHeight: 46
                highlighted: root.highlighted === 1
                onClicked: root.exitClicked()
            }
        }
    }
}
