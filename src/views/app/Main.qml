import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "mainWindow"
    visible: false
    flags: Qt.Window | Qt.FramelessWindowHint
    width: 1300
    height: 800
    minimumWidth: 1300
    minimumHeight: 800
    title: "Nuvarro IPTV Player"
    color: "#0b0f1a"

    Text {
        anchors.centerIn: parent
        color: "white"
        text: "Nuvarro IPTV Player"
        font.pixelSize: 32
    }
}
