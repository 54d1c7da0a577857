pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro
import Nuvarro.Player

// The movie and episode player, pushed over the detail screen that opened
// it: the video fitted on black, the subtitles drawn by the application, the
// shared control overlay, and for episodes the episode strip.
FocusScope {
    id: root

    // ContentsType of `content` (movie or episode).
    required property int contentType
    required property var content
    // Set by the navigator while a page lies over this one.
    property bool covered: false
    readonly property alias controller: player
    readonly property alias bar: bar

    objectName: "playerScreen"
    focus: true

    PlayerScreenController {
        id: player
        context: AppContext
        contentType: root.contentType
        content: root.content
        overlay: bar
        window: root.Window.window
        onStripChanged: root.takeKeyboard()
    }
    // A closing dialog hands the keyboard to the window itself: take it back
    // while this page is on top, so that the keys keep driving the player.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const w = root.Window.window
            if (w && w.activeFocusItem === w.contentItem && Dialogs.openCount === 0 && root.onTop())
                takeKeyboardLater.restart()
        }
    }
    Timer {
        id: takeKeyboardLater
        interval: 0
        onTriggered: root.takeKeyboard()
    }
    function onTop(): bool {
        return AppContext.navigator.currentItem === root && !root.covered
    }
    function takeKeyboard() {
        if (!root.onTop())
            return
        if (player.stripOpen)
            strip.forceActiveFocus()
        else
            overlayBars.forceActiveFocus()
    }

    PlayerControlBarController {
        id: bar
        context: AppContext
        contentType: root.contentType
        bloc: AppContext.contentBloc
    }

    // The desktop's media controls (media keys, panel widgets) act through
    // the overlay like its buttons: resume saving and steps as on screen.
    PlayerMediaSession {
        objectName: "mediaSession"
        overlay: bar
        title: player.title
        artUrl: player.artUrl
        canGoNext: player.canSkipNext
        canGoPrevious: player.canSkipPrevious
        active: !root.covered
    }

    BackgroundWidget {
        anchors.fill: parent
        // Full screen gives the picture the whole screen: no title bar.
        showTitleBar: player.titleBarShown && !WindowController.fullScreen
        backgroundPicture: "background.png"

        Rectangle {
            width: parent.width
            height: parent.height
            color: "black"

            Item {
                id: stage
                anchors.centerIn: parent
                height: parent.height
                width: player.fourThree ? Math.min(parent.width, parent.height * 1.33) : parent.width

                VideoView {
                    objectName: "playerVideo"
                    anchors.fill: parent
                    engine: player.engine
                }

                Rectangle {
                    objectName: "subtitleBox"
                    readonly property string line: player.engine ? player.engine.subtitleText : ""
                    visible: player.subtitleEnabled && line !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20 + overlayBars.coveredBottom
                    Behavior on anchors.bottomMargin { NumberAnimation { duration: 180 } }
                    width: Math.min(parent.width - 40, subtitle.implicitWidth + 16)
                    height: subtitle.implicitHeight + 8
                    radius: 4
                    color: player.subtitleBackground
                    Text {
                        id: subtitle
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, stage.width - 56)
                        text: parent.line
                        color: player.subtitleColor
                        font: AppFonts.sized(AppFonts.TitleMedium, player.subtitleSize)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                }
            }

            PlayerControlBar {
                id: overlayBars
                anchors.fill: parent
                focus: true
                controller: bar
                title: player.title
            }

            PlayerEpisodList {
                id: strip
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: player.stripOpen
                player: player
            }
        }
    }
}
