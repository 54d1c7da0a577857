pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The logo on translucent grey, standing in for a missing content picture.
Rectangle {
    id: root

    property real padding: 16

    color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
    clip: true

    Image {
        anchors.fill: parent
        anchors.margins: root.padding
        source: UiUtil.asset("logo.png")
        sourceSize.width: Math.ceil(width)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
}
