pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Nuvarro

// Shows the page of the selected menu entry; a new instance each time an
// entry is opened. Every page receives the home controller as `home`, plus
// the arguments of its entry.
FocusScope {
    id: root

    required property HomeController controller

    StackView {
        id: slot
        objectName: "pageSlot"
        anchors.fill: parent
        focus: true
    }

    // Gives the keyboard focus to the page shown: to its first focus stop.
    function takeFocus() {
        const page = slot.currentItem
        if (page)
            page.forceActiveFocus(Qt.OtherFocusReason)
        else
            slot.forceActiveFocus(Qt.OtherFocusReason)
    }

    // A page that replaces the one holding the focus takes it over.
    function reload() {
        const hadFocus = root.activeFocus
        AppContext.navigator.showIn(slot, root.controller.page, root.controller.pageArguments)
        if (hadFocus)
            root.takeFocus()
    }

    Connections {
        target: root.controller
        function onPageChanged() { root.reload() }
    }

    Component.onCompleted: reload()
}
