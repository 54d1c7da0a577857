import QtQuick
import Nuvarro

// The overlay over every video view: the status layer (spinner, no-signal
// picture), the top, middle and bottom bars that appear when the pointer
// moves over the player and hide again 7 s later, the side panel, and the
// picture-in-picture handle. It takes the keyboard while shown. All rules
// live in the controller; this file only lays out and forwards.
FocusScope {
    id: root

    required property PlayerControlBarController controller
    // The top bar's title; the movie's or episode's title by default.
    property string title: controller ? controller.title : ""
    // A smaller line under the title (an episode's season, for example).
    property string subtitle: ""
    // The spinner and the no-signal picture; an owner that draws them itself
    // (in its preview too) turns them off here.
    property bool showStatusLayer: true

    readonly property bool barsShown: controller.controlsVisible && !controller.isPreview && !controller.isPictureMode
    // How much of the lower edge the bars cover now; an owner's subtitles move above it.
    readonly property real coveredBottom: barsShown ? bottomBar.height : 0

    objectName: "playerControlBar"
    focus: true
    clip: true

    Keys.onPressed: (event) => {
        if (root.controller.isPreview)
            return
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        if (key === Keyboard.Tab || key === Keyboard.BackTab) {
            // The walk stays among the player's own buttons: the window's
            // focus chain would run on into the pages under the player.
            event.accepted = true
            root.stepFocus(key === Keyboard.Tab)
            return
        }
        event.accepted = root.controller.handleKeyEvent(event.key, event.nativeScanCode, event.isAutoRepeat)
    }

    // The buttons Tab and Shift+Tab walk: the bar's, then the
    // picture-in-picture button; in picture-in-picture only the way back.
    function tabStops(): list<Item> {
        if (root.controller.isPictureMode)
            return pipOutButton.visible ? [pipOutButton] : []
        const stops = []
        for (let i = 0; i < bottomBar.tabStops.length; ++i)
            stops.push(bottomBar.tabStops[i])
        stops.push(pipInButton)
        return stops.filter(item => item.visible)
    }
    // The button holding the keyboard now, if any.
    property Item focusedStop: null
    function stepFocus(forward: bool) {
        root.controller.onTap()  // the bars come up, as for a tap
        const stops = root.tabStops()
        if (stops.length === 0)
            return
        const at = root.focusedStop && root.focusedStop.activeFocus ? stops.indexOf(root.focusedStop) : -1
        const next = at < 0 ? (forward ? 0 : stops.length - 1) : (at + (forward ? 1 : stops.length - 1)) % stops.length
        root.focusedStop = stops[next]
        root.focusedStop.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    // When the bars fade out, their buttons hand the keyboard back to the
    // overlay: no frame is left on a button that cannot be seen.
    function releaseStop() {
        if (!root.focusedStop || !root.focusedStop.activeFocus)
            return
        root.focusedStop.focus = false
        root.forceActiveFocus()
    }
    onBarsShownChanged: if (!barsShown && !controller.isPictureMode) releaseStop()
    Connections {
        target: root.controller
        function onControlsVisibleChanged() {
            if (!root.controller.controlsVisible)
                root.releaseStop()
        }
        function onPictureModeChanged() { root.releaseStop() }
        function onSidePanelOpenChanged() { root.releaseStop() }
    }

    // Status layer: under the bars in every mode but picture-in-picture.
    Image {
        objectName: "noSignalPicture"
        anchors.fill: parent
        visible: root.showStatusLayer && root.controller.showsNoSignal
        source: visible ? UiUtil.asset("no_signal.png") : ""
        fillMode: Image.Stretch
        asynchronous: true
        smooth: true
    }
    NoSignalReason {
        objectName: "noSignalReason"
        visible: root.showStatusLayer && root.controller.showsNoSignal
        text: root.controller.noSignalReason
    }
    LoadingWidget {
        objectName: "loadingSpinner"
        visible: root.showStatusLayer && root.controller.showsLoading
        size: 80
    }

    // The pointer over the player shows the bars, leaving it hides them. A
    // hover handler stays hovered over the buttons too, unlike a mouse area
    // under them.
    HoverHandler {
        id: hover
        cursorShape: root.controller.controlsVisible || root.controller.isPreview ? Qt.ArrowCursor : Qt.BlankCursor
        onPointChanged: if (hovered) root.controller.onPointerMoved(point.scenePosition)
        onHoveredChanged: hovered ? root.controller.onHover() : root.controller.onHoverExit()
    }

    MouseArea {
        id: pointer
        objectName: "playerPointerArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: {
            root.forceActiveFocus()
            if (root.controller.isPictureMode)
                root.controller.dragWindow()
        }
        onClicked: root.controller.onTap()

        Item {
            id: bars
            objectName: "playerBars"
            anchors.fill: parent
            opacity: root.barsShown ? 1 : 0
            // Shown at once, so that a key that brings the bars up can
            // focus one of their buttons before they have faded in.
            visible: opacity > 0 || root.barsShown
            Behavior on opacity { NumberAnimation { duration: 180 } }

            // Top bar.
            Item {
                id: topBar
                objectName: "topBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: Math.max(96, titleColumn.implicitHeight + 40)

                Rectangle {
                    anchors.fill: parent
                    anchors.bottomMargin: -40
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Qt.rgba(0.02, 0.02, 0.05, 0.92) }
                        GradientStop { position: 0.6; color: Qt.rgba(0.02, 0.02, 0.05, 0.6) }
                        GradientStop { position: 1.0; color: "transparent" }
                    }
                }

                BackBtn {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    activeFocusOnTab: false
                    onClicked: root.controller.goBack()
                }

                Column {
                    id: titleColumn
                    anchors.centerIn: parent
                    width: parent.width - 2 * 240
                    spacing: 2
                    Text {
                        objectName: "playerTitle"
                        textFormat: Text.PlainText
                        width: parent.width
                        visible: text !== ""
                        text: root.title
                        color: "white"
                        font: AppFonts.sized(AppFonts.HeadlineMedium, 24)
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "playerSubtitle"
                        textFormat: Text.PlainText
                        width: parent.width
                        visible: text !== ""
                        text: root.subtitle
                        color: AppColors.textDim
                        font: AppFonts.bodyLarge
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                }

                TimeCounter {
                    text: root.controller.clockText
                    anchors.right: parent.right
                    anchors.rightMargin: 30
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            // The side panel is as tall as a small window: while it is open,
            // what it would cover (the bottom bar, the picture-in-picture
            // button) steps aside rather than showing through it. Clicks
            // there close the panel anyway.
            PlayerBottomBar {
                id: bottomBar
                opacity: root.controller.sidePanelOpen ? 0 : 1
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 150 } }
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                controller: root.controller
                onAudioTrackClicked: root.showTracks(false)
                onSubtitleClicked: root.showTracks(true)
            }

            // Middle part: the volume column at its lower left, the
            // picture-in-picture button at its lower right.
            PlayerVolumeColumn {
                anchors.left: parent.left
                anchors.leftMargin: 30
                anchors.bottom: bottomBar.top
                anchors.bottomMargin: 16
                controller: root.controller
            }
            PlayerIconBtn {
                id: pipInButton
                objectName: "pipInButton"
                visible: !root.controller.sidePanelOpen
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.bottom: bottomBar.top
                anchors.bottomMargin: 16
                icon: "pip_in.png"
                onClicked: root.controller.setPictureMode(true)
            }
        }

        // Picture-in-picture: only the way back, while the pointer is over the video.
        PlayerIconBtn {
            id: pipOutButton
            objectName: "pipOutButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 6
            visible: root.controller.isPictureMode && root.controller.controlsVisible
            icon: "pip_out.png"
            iconSize: 26
            onClicked: root.controller.setPictureMode(false)
        }
    }

    // Side panel, with a click-away area behind it.
    MouseArea {
        objectName: "sidePanelDismiss"
        anchors.fill: parent
        visible: root.controller.sidePanelOpen
        onClicked: root.controller.closeSidePanel()
    }
    PlayerSidePanel {
        id: panel
        anchors.verticalCenter: parent.verticalCenter
        x: root.controller.sidePanelOpen ? root.width - width - 16 : root.width + 8
        visible: x < root.width
        controller: root.controller
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }

    // The track dialogs: a notice when there is nothing to choose (the
    // controller shows it), else the list of choices.
    property TrackChoicesModel trackDialog: null
    property bool trackDialogSubtitles: false
    function showTracks(subtitles: bool) {
        const d = subtitles ? controller.subtitleDialog() : controller.audioDialog()
        if (d.empty)
            return
        trackDialog = d
        trackDialogSubtitles = subtitles
        Dialogs.showAlertDialog(trackList, qsTrId(subtitles ? "subtitle" : "audio_track"), d.dialogHeight, 400,
                                { bgColor: "#141414", contentPadding: { left: 5, top: 0, right: 5, bottom: 15 } })
    }
    Component {
        id: trackList
        PlayerTrackList {
            id: tracks
            // Given by the dialog frame: the list closes its own dialog,
            // whatever opened above it meanwhile.
            property int dialogId: -1
            choices: root.trackDialog
            selectedIndex: root.trackDialog ? root.trackDialog.selectedIndex : -1
            onChosen: (id) => {
                if (root.trackDialogSubtitles)
                    root.controller.chooseSubtitleTrack(id)
                else
                    root.controller.chooseAudioTrack(id)
                Dialogs.close(tracks.dialogId)
            }
            onCancelled: Dialogs.close(tracks.dialogId)
        }
    }
}
