pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// What a player shows for a channel that gives no picture: the no-signal
// picture stretched over the whole player area.
Image {
    objectName: "noSignal"
    anchors.fill: parent
    source: UiUtil.asset("no_signal.png")
    fillMode: Image.Stretch
    asynchronous: true
    smooth: true
}
