pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The busy indicator: a modal spinner; a click outside also closes it.
DialogPopup {
    id: popup

    objectName: "progressDialog"
    dimColor: Qt.rgba(0, 0, 0, 0.54)

    contentItem: Item {
        implicitWidth: 120
        implicitHeight: 120
        LoadingWidget {}
    }
}
