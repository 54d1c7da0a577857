pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// A network picture (through the disk cache), with the placeholder while it
// loads and the error picture when it fails or has no address.
Item {
    id: root

    required property string source
    property string placeholderName: "def_image.png"
    property string errorName: "err_image.png"
    property int fillMode: Image.PreserveAspectCrop
    property color background: "#1A1A22"
    readonly property int status: picture.status

    Image {
        id: picture
        anchors.fill: parent
        source: root.source
        fillMode: root.fillMode
        asynchronous: true
        cache: true
        smooth: true
        sourceSize.width: Math.ceil(root.width * 1.5)
        visible: status === Image.Ready
    }

    DefaultImageWidget {
        anchors.fill: parent
        visible: picture.status !== Image.Ready
        error: root.source === "" || picture.status === Image.Error
        placeholderName: root.placeholderName
        errorName: root.errorName
        fillMode: root.fillMode
        color: root.background
    }
}
