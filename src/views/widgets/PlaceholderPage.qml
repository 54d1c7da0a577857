pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// What a page shows until its screen is built: its title, and for a page
// pushed over another one a back button (Escape too) that closes it.
FocusScope {
    id: root

    required property string title
    property bool closable: false

    focus: true

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (root.closable && key === Keyboard.Escape) {
            event.accepted = true
            AppContext.navigator.pop()
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.closable
        color: AppColors.window
    }

    BackBtn {
        id: back
        visible: root.closable
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 20
        onClicked: AppContext.navigator.pop()
    }

    HeaderView {
        objectName: "pageTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: root.closable ? back.bottom : parent.top
        title: root.title
        topSpacing: 40
        bottomSpacing: 20
        leftSpacing: 20
    }
}
