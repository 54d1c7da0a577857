pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// The current local time, refreshed every 10 seconds while shown.
Text {
    id: root

    objectName: "timeCounter"
    font: AppFonts.sized(AppFonts.BodyLarge, 18)
    color: "white"
    text: TimeFormat.now(tick.count)

    Timer {
        id: tick
        property int count: 0
        interval: 10000
        repeat: true
        running: root.visible
        triggeredOnStart: true
        onTriggered: count++
    }
}
