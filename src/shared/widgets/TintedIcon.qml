pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import Qt5Compat.GraphicalEffects

// A picture of the application ("assets/images/<name>") tinted in one colour,
// rendered at its displayed size so that it stays sharp on large windows.
Item {
    id: root

    required property string name
    property color color: "white"
    property int fillMode: Image.PreserveAspectFit

    implicitWidth: 24
    implicitHeight: 24

    Image {
        id: picture
        anchors.fill: parent
        source: root.name === "" ? "" : UiUtil.asset(root.name)
        sourceSize.width: Math.ceil(root.width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(root.height * Screen.devicePixelRatio)
        fillMode: root.fillMode
        smooth: true
        mipmap: !UiUtil.isSvgFile(root.name)
        visible: false
    }

    ColorOverlay {
        anchors.fill: picture
        source: picture
        color: root.color
    }
}
