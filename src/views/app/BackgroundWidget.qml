pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The frame almost every screen is drawn in: the background picture, the
// cover picture, and a column with the title bar and the content.
Item {
    id: root

    default property alias content: contentArea.data
    property bool showTitleBar: true
    property bool showBackground: true
    property string coverUrl: ""
    property string backgroundPicture: ""

    Rectangle {
        anchors.fill: parent
        color: AppColors.window
    }

    Image {
        objectName: "backgroundPicture"
        anchors.fill: parent
        visible: root.showBackground
        source: UiUtil.asset(root.backgroundPicture === "" ? "bg_settings.png" : root.backgroundPicture)
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: Math.max(1920, Math.ceil(width))
        smooth: true
        asynchronous: true
    }

    CoverPicture {
        anchors.fill: parent
        source: root.coverUrl
    }

    Column {
        anchors.fill: parent
        anchors.margins: 1

        TitleBar {
            id: titleBar
            width: parent.width
            visible: root.showTitleBar
            height: visible ? implicitHeight : 0
        }

        Item {
            id: contentArea
            width: parent.width
            height: parent.height - titleBar.height
        }
    }
}
