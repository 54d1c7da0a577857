pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The start-up animation, 200 high, centred in its parent.
AnimatedImage {
    objectName: "loadingGif"
    anchors.centerIn: parent
    height: 200
    width: sourceSize.height > 0 ? sourceSize.width * height / sourceSize.height : 200
    fillMode: Image.PreserveAspectFit
    source: UiUtil.asset("loading.gif")
    playing: visible
    smooth: true
}
