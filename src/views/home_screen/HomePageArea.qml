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

    function reload() {
        AppContext.navigator.showIn(slot, root.controller.page, root.controller.pageArguments)
    }

    Connections {
        target: root.controller
        function onPageChanged() { root.reload() }
    }

    Component.onCompleted: reload()
}
