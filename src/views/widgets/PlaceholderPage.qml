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

    // A pushed page brings its own frame (title bar and background).
    BackgroundWidget {
        anchors.fill: parent
        visible: root.closable
        backgroundPicture: "bg_settings.png"
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: root.closable ? 50 : 0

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
            topSpacing: root.closable ? 10 : 40
            bottomSpacing: 20
            leftSpacing: 20
        }
    }
}
