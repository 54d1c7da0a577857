import QtQuick
import Nuvarro
import Nuvarro.Player

// Plays a live channel (or a past programme of it) inside the area its owner
// gives it: the video fitted on black, subtitles drawn by the application,
// and the control overlay on top. With `isEnabled` false only a black area
// is shown, and no overlay exists (no watchdog, no keys).
FocusScope {
    id: root

    property alias engine: player.engine
    property alias channel: player.channel
    property alias program: player.program
    property alias isActive: player.isActive
    property alias isEnabled: player.isEnabled
    property alias isPreview: player.isPreview
    property alias disposePlayer: player.disposePlayer
    // Whether the owner has a channel (or programme) to skip to; the
    // desktop's media controls offer Next and Previous by them.
    property bool canSkipNext: true
    property bool canSkipPrevious: true
    readonly property alias playerController: player
    // The overlay's logic while the player may play (null otherwise).
    readonly property PlayerControlBarController bar: overlay.item ? overlay.item.bar : null
    signal exited()
    signal skipRequested(bool next)
    signal reloadRequested()
    signal pictureModeChanged(bool on)

    ChannelPlayerController {
        id: player
        context: AppContext
        window: root.Window.window
        onExited: root.exited()
        onSkipRequested: (next) => root.skipRequested(next)
        onReloadRequested: root.reloadRequested()
        onPictureModeChanged: (on) => root.pictureModeChanged(on)
    }

    // Record now, beside the player's own controllers.
    RecordNowController {
        id: recordNow
        objectName: "recordNowController"
        player: player
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Item {
        id: stage
        anchors.fill: parent
        visible: player.isEnabled

        VideoView {
            id: video
            objectName: "channelVideo"
            anchors.fill: parent
            engine: player.engine
            frameAspect: player.fourThree ? 4 / 3 : 0
        }
        // Over the last frame of the channel before, until the new stream shows its own.
        Rectangle {
            objectName: "channelPictureCover"
            anchors.fill: video
            color: "black"
            visible: !player.pictureReady
        }

        // Subtitles are drawn here rather than by the engine, in the stored style.
        Rectangle {
            objectName: "subtitleBox"
            readonly property string line: player.engine ? player.engine.subtitleText : ""
            visible: player.subtitleEnabled && line !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            // Above the bottom bar while it shows.
            anchors.bottomMargin: 24 + (overlay.item ? overlay.item.coveredBottom : 0)
            Behavior on anchors.bottomMargin { NumberAnimation { duration: 180 } }
            width: Math.min(parent.width - 32, subtitle.implicitWidth + 16)
            height: subtitle.implicitHeight + 8
            radius: 4
            color: player.subtitleBackground

            Text {
                id: subtitle
                objectName: "subtitleText"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, root.width - 48)
                text: parent.line
                color: player.subtitleColor
                font: AppFonts.sized(AppFonts.TitleMedium, player.subtitleSize)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }

    // The overlay: its logic (keys, watchdog, side-panel choices) and what
    // it draws over the video.
    Loader {
        id: overlay
        objectName: "channelOverlay"
        anchors.fill: parent
        focus: true
        active: player.isEnabled
        sourceComponent: FocusScope {
            id: overlayRoot
            readonly property alias bar: bar
            readonly property real coveredBottom: barsSlot.item ? barsSlot.item.coveredBottom : 0
            focus: true

            // R records the channel (the bars leave the key to their owner).
            Keys.onPressed: (event) => {
                if (root.isPreview)
                    return
                if (Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat) === Keyboard.R) {
                    event.accepted = true
                    recordNow.toggle()
                }
            }

            PlayerControlBarController {
                id: bar
                context: AppContext
                engine: player.engine
                contentType: player.program ? PlayerControlBarController.Program : PlayerControlBarController.Channel
                isPreview: root.isPreview
                bloc: player.bloc
                onBack: player.back()
                onSkipRequested: (next, index) => player.skip(next)
                onReloadRequested: player.reload()
                onPictureModeSwitched: (on) => player.pictureMode(on)
                onSubtitleSizeChosen: (size) => player.setSubtitleSize(size)
                onAspectRatioChosen: (fourThree) => player.setAspect(fourThree)
                Component.onCompleted: player.overlay = bar
            }

            // The desktop's media controls (media keys, panel widgets) act
            // through the overlay like its buttons.
            PlayerMediaSession {
                objectName: "mediaSession"
                overlay: bar
                // A catch-up programme steps through its day; a channel as its screen allows.
                title: player.program && player.programTitle !== "" ? player.programTitle : player.channel.name
                artUrl: player.channel.icon
                canGoNext: player.program ? player.canProgramNext : root.canSkipNext
                canGoPrevious: player.program ? player.canProgramPrevious : root.canSkipPrevious
                active: player.isActive && player.isEnabled
            }

            // Status layer, in the preview too: the spinner while the stream
            // buffers, the no-signal picture once the watchdog gave up.
            NosignalWidget {
                objectName: "channelNoSignal"
                visible: bar.showsNoSignal
            }
            NoSignalReason {
                objectName: "channelNoSignalReason"
                visible: bar.showsNoSignal
                text: bar.noSignalReason
            }
            LoadingWidget {
                objectName: "channelBuffering"
                visible: bar.showsLoading
                size: root.isPreview ? 50 : 80
            }

            // Which address of a channel with backups plays ("source 2 of 3").
            Rectangle {
                objectName: "sourceBadge"
                z: 2  // over the full-window player's bars
                visible: player.sourceText !== ""
                // The preview's corner; the full-window player's top bar has its
                // back button and clock in the corners.
                anchors.right: root.isPreview ? parent.right : undefined
                anchors.horizontalCenter: root.isPreview ? undefined : parent.horizontalCenter
                anchors.top: parent.top
                anchors.margins: root.isPreview ? 8 : 20
                width: sourceLabel.implicitWidth + 16
                height: sourceLabel.implicitHeight + 8
                radius: 4
                color: "#B3000000"

                Text {
                    id: sourceLabel
                    objectName: "sourceText"
                    anchors.centerIn: parent
                    text: player.sourceText
                    textFormat: Text.PlainText
                    color: "white"
                    font: AppFonts.sized(AppFonts.BodyMedium, root.isPreview ? 12 : 16)
                }
            }

            RecordNowBadge {
                z: 2
                controller: recordNow
                compact: root.isPreview
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.leftMargin: root.isPreview ? 8 : 24
                anchors.topMargin: root.isPreview ? 8 : 96
            }

            // The full-window player's bars, side panel and keys.
            Loader {
                id: barsSlot
                objectName: "overlaySlot"
                anchors.fill: parent
                focus: true
                active: !root.isPreview
                sourceComponent: PlayerControlBar {
                    controller: bar
                    showStatusLayer: false
                }
            }
        }
    }
}
