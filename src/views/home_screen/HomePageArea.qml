pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// Shows the page of the selected menu entry; a new instance each time an
// entry is opened. Every page receives the home controller and its entry.
FocusScope {
    id: root

    required property HomeController controller

    Loader {
        id: loader
        objectName: "pageLoader"
        anchors.fill: parent
        focus: true
    }

    function reload() {
        loader.setSource(root.controller.pageSource,
                         { home: root.controller, entry: root.controller.selectedIndex })
    }

    Connections {
        target: root.controller
        function onPageChanged() { root.reload() }
    }

    Component.onCompleted: reload()
}
