pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// What stands in for a network picture while it loads (placeholder) or when
// it failed (error picture), across the full width on a background colour.
Rectangle {
    id: root

    property bool error: false
    property string placeholderName: "def_image.png"
    property string errorName: "err_image.png"
    property int fillMode: Image.PreserveAspectCrop

    color: "#1A1A22"
    clip: true

    Image {
        anchors.fill: parent
        source: UiUtil.asset(root.error ? root.errorName : root.placeholderName)
        sourceSize.width: Math.ceil(root.width)
        fillMode: root.fillMode
        asynchronous: true
        smooth: true
    }
}
