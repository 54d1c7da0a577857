pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Nuvarro

// The lower bar of the player: the information row (channels and catch-up),
// the seek bar (anything but a live channel), the position row and the
// buttons, on a dark gradient that rises from the bottom edge.
Item {
    id: root

    required property PlayerControlBarController controller
    readonly property PlayerInfoRows info: controller.info
    signal audioTrackClicked()
    signal subtitleClicked()
    // The buttons in the order Tab walks them; the overlay skips hidden ones.
    readonly property list<Item> tabStops: [audioTrackButton, subtitleButton, previousButton, rewindButton,
        playPauseButton, forwardButton, nextButton, loopButton, settingsButton, fullScreenButton, episodesButton]

    objectName: "bottomBar"
    implicitHeight: content.implicitHeight + 36

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: -70
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.3; color: Qt.rgba(0.02, 0.02, 0.05, 0.8) }
            GradientStop { position: 1.0; color: Qt.rgba(0.02, 0.02, 0.05, 0.96) }
        }
    }

    component LiveBadge: Rectangle {
        implicitWidth: badgeText.implicitWidth + 14
        implicitHeight: badgeText.implicitHeight + 4
        radius: 4
        color: "#E53935"
        Text {
            id: badgeText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: qsTrId("live_label")
            color: "white"
            font: AppFonts.withWeight(AppFonts.sized(AppFonts.BodySmall, 12), AppFonts.fontWeightBold)
        }
    }

    component Dim: Text {
        color: AppColors.textDim
        font: AppFonts.sized(AppFonts.BodyMedium, 14)
    }

    component Line: Rectangle {
        height: 4
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.2)
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.bottomMargin: 16
        spacing: 8

        // Information row.
        ColumnLayout {
            objectName: "infoRow"
            visible: root.info.hasInfoRow
            Layout.fillWidth: true
            spacing: 8

            RowLayout {
                spacing: 14
                NetImage {
                    objectName: "channelPicture"
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 50
                    source: root.info.channelIcon
                    fillMode: Image.PreserveAspectFit
                    placeholderName: "live_def_image.png"
                    errorName: "live_error.png"
                    background: "transparent"
                }
                Text {
                    objectName: "channelName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.info.channelName
                    // Set, so that mirroring turns it for Latin names too.
                    horizontalAlignment: Text.AlignLeft
                    color: "white"
                    font: AppFonts.sized(AppFonts.TitleLarge, 22)
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                LiveBadge { visible: root.info.onAirIsLive }
                Dim {
                    visible: root.info.onAirIsLive && root.controller.resolutionText !== ""
                    text: root.controller.resolutionText
                }
                Text {
                    objectName: "onAirText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.info.onAirText
                    color: "white"
                    font: AppFonts.titleMedium
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "nextText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: root.info.nextText
                    color: AppColors.textDim
                    font: AppFonts.titleMedium
                    elide: Text.ElideLeft
                }
                LiveBadge { visible: root.info.nextIsLive }
            }
        }

        PlayerSeekBar {
            Layout.fillWidth: true
            visible: !root.controller.isLiveChannel
            position: root.info.positionFraction
            buffered: root.info.bufferedFraction
            onSeekTo: (fraction) => root.controller.seekToFraction(fraction)
        }

        // Position row.
        Item {
            objectName: "positionRow"
            Layout.fillWidth: true
            implicitHeight: root.info.indicator === PlayerInfoRows.Progress ? 36 : 22

            RowLayout {
                anchors.fill: parent
                visible: root.info.indicator === PlayerInfoRows.Times
                Dim { objectName: "positionText"; text: root.info.positionText }
                Item { Layout.fillWidth: true }
                Dim { objectName: "durationText"; text: root.info.durationText }
            }

            RowLayout {
                anchors.fill: parent
                visible: root.info.indicator === PlayerInfoRows.LiveBadge
                spacing: 10
                LiveBadge {}
                Dim { text: root.controller.resolutionText; visible: text !== "" }
                Line { Layout.fillWidth: true }
            }

            Column {
                anchors.fill: parent
                visible: root.info.indicator === PlayerInfoRows.Progress
                spacing: 6
                Line {
                    width: parent.width
                    PurpleGradient {
                        objectName: "programProgress"
                        // Anchored, so that it fills from the right when mirrored.
                        anchors.left: parent.left
                        width: parent.width * root.info.programProgress
                        height: parent.height
                        radius: 2
                    }
                }
                Item {
                    width: parent.width
                    height: 20
                    Dim { anchors.left: parent.left; text: root.info.programStartText }
                    Dim { anchors.right: parent.right; text: root.info.programEndText }
                }
            }

            Line {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.info.indicator === PlayerInfoRows.Line
            }
        }

        // Buttons.
        Item {
            Layout.fillWidth: true
            implicitHeight: 60

            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                PlayerIconBtn {
                    id: audioTrackButton
                    objectName: "audioTrackButton"
                    icon: "audiotrack.png"
                    onClicked: root.audioTrackClicked()
                }
                PlayerIconBtn {
                    id: subtitleButton
                    objectName: "subtitleButton"
                    icon: "subtitle.png"
                    onClicked: root.subtitleClicked()
                }
            }

            Row {
                anchors.centerIn: parent
                spacing: 6
                PlayerIconBtn {
                    id: previousButton
                    objectName: "previousButton"
                    icon: "ic_skip_previous.svg"
                    onClicked: root.controller.onSkip(false)
                }
                PlayerIconBtn {
                    id: rewindButton
                    objectName: "rewindButton"
                    visible: !root.controller.isLiveChannel
                    icon: "ic_fast_rewind.svg"
                    onClicked: root.controller.seekPreview()
                }
                // Live television has no pause button (Space still pauses it).
                PlayerIconBtn {
                    id: playPauseButton
                    objectName: "playPauseButton"
                    visible: !root.controller.isLiveChannel
                    icon: root.controller.isPaused ? "ic_play.svg" : "ic_pause.svg"
                    iconSize: 36
                    onClicked: root.controller.playOrPause()
                }
                PlayerIconBtn {
                    id: forwardButton
                    objectName: "forwardButton"
                    visible: !root.controller.isLiveChannel
                    icon: "ic_fast_forward.svg"
                    onClicked: root.controller.seekForward()
                }
                PlayerIconBtn {
                    id: nextButton
                    objectName: "nextButton"
                    icon: "ic_skip_next.svg"
                    onClicked: root.controller.onSkip(true)
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                PlayerIconBtn {
                    id: loopButton
                    objectName: "loopButton"
                    icon: root.controller.isLoop ? "exit-loop.png" : "loop.png"
                    onClicked: root.controller.toggleLoop()
                }
                PlayerIconBtn {
                    id: settingsButton
                    objectName: "settingsButton"
                    icon: "ic_settings.svg"
                    onClicked: root.controller.openSidePanel()
                }
                PlayerIconBtn {
                    id: fullScreenButton
                    objectName: "fullScreenButton"
                    icon: root.controller.isFullScreen ? "ic_fullscreen_exit.svg" : "ic_fullscreen.svg"
                    onClicked: root.controller.toggleFullScreen()
                }
            }
        }

        PlayerIconBtn {
            id: episodesButton
            objectName: "episodesButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 40
            visible: root.controller.isEpisode
            icon: "ic_chevron_down.svg"
            onClicked: root.controller.selectEpisod()
        }
    }
}
