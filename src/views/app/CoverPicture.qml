pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import Qt5Compat.GraphicalEffects

// The cover picture behind a page: a network picture at the top centre,
// darkened by a diagonal black gradient and faded out towards the edges.
// Nothing is drawn while it loads or when it fails.
Item {
    id: root

    required property string source

    Item {
        id: cover
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: parent.width * 0.75
        height: parent.height * 0.8
        visible: false

        Image {
            id: picture
            anchors.fill: parent
            source: root.source
            fillMode: Image.PreserveAspectCrop
            verticalAlignment: Image.AlignTop
            asynchronous: true
            sourceSize.width: Math.ceil(width)
        }

        LinearGradient {
            anchors.fill: parent
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.35) }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.9) }
            }
        }
    }

    RadialGradient {
        id: mask
        anchors.fill: cover
        visible: false
        verticalOffset: -cover.height / 2
        horizontalRadius: cover.width * 0.62
        verticalRadius: cover.height * 1.05
        gradient: Gradient {
            GradientStop { position: 0.0; color: "white" }
            GradientStop { position: 0.55; color: Qt.rgba(1, 1, 1, 0.6) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    OpacityMask {
        objectName: "coverPicture"
        anchors.fill: cover
        source: cover
        maskSource: mask
        visible: root.source !== "" && picture.status === Image.Ready
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
}
