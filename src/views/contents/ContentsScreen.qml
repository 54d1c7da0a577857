pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The movies or series area of the home screen: one browser for the type;
// the highlighted poster becomes the home screen's background picture.
FocusScope {
    id: root

    // ContentsType: movies (0) or series (2).
    required property int contentType
    required property HomeController home
    property alias browser: browser

    objectName: "contentsScreen"
    focus: true

    ContentScreen {
        id: browser
        anchors.fill: parent
        focus: true
        contentType: root.contentType
        onCover: (picture) => {
            if (root.home)
                root.home.setCoverImage(picture)
        }
    }
}
