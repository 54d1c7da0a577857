import QtQuick
import Nuvarro

// Not bound: the panels below are built by the dialog service's frame,
// outside this file's context.

// The settings page of the home screen: twenty-three entries in a grid; each opens
// a panel, another page, or runs an action.
FocusScope {
    id: root

    required property HomeController home
    property alias controller: controller

    objectName: "settingScreen"
    focus: true

    SettingController {
        id: controller
        objectName: "settingController"
        context: AppContext
        onFocusedIndexChanged: focusDelay.restart()
    }
    Timer {
        id: focusDelay
        interval: 50
        onTriggered: {
            // The last rows may lie below a short window: bring the entry into view first.
            if (controller.focusedIndex >= 0)
                grid.positionViewAtIndex(controller.focusedIndex, GridView.Contain)
            // A panel open over the screen keeps the keys: a pointer passing
            // over the tiles under it only moves the highlight.
            if (Dialogs.openCount > 0)
                return
            const item = controller.focusedIndex >= 0 ? grid.itemAtIndex(controller.focusedIndex) : null
            if (item)
                item.forceActiveFocus()
            else
                root.forceActiveFocus()
        }
    }

    // The first frame can come late on a busy machine, after the user has
    // already moved the focus or opened a panel: that choice stays.
    AfterLayout { onAfterFirstLayout: if (controller.focusedIndex < 0) controller.focusedIndex = 0 }

    // Each panel in the framed dialog: title, height, width.
    function open(entry: int) {
        switch (entry) {
        case SettingController.ChangePlaylist:
            if (root.home)
                root.home.replacePage(Navigator.PlaylistScreen, {}, true)
            break
        case SettingController.ParentControl:
            Dialogs.showAlertDialog(lockPanel, qsTrId("parent_control"), 500, 500)
            break
        case SettingController.ChangeLanguage:
            Dialogs.showAlertDialog(languagePanel, qsTrId("change_language"), 600, 600)
            break
        case SettingController.HideLive:
            root.showChoice(ChoicePanelModel.HideLive, qsTrId("hide_live_category"), 530, 600)
            break
        case SettingController.HideMovies:
            root.showChoice(ChoicePanelModel.HideMovies, qsTrId("hide_movie_category"), 530, 600)
            break
        case SettingController.HideSeries:
            root.showChoice(ChoicePanelModel.HideSeries, qsTrId("hide_series_category"), 530, 600)
            break
        case SettingController.ClearHistory:
            root.showChoice(ChoicePanelModel.ClearHistory, qsTrId("clear_history"), 370, 600)
            break
        case SettingController.LiveSort:
            root.showChoice(ChoicePanelModel.LiveSort, qsTrId("live_sort"), 370, 600)
            break
        case SettingController.TimeFormat:
            root.showChoice(ChoicePanelModel.TimeFormat, qsTrId("time_format"), 330, 450)
            break
        case SettingController.Automatic:
            root.showChoice(ChoicePanelModel.UpdatePeriod, qsTrId("automatic"), 400, 550)
            break
        case SettingController.Subtitles:
            Dialogs.showAlertDialog(subtitlePanel, qsTrId("subtitle_settings"), 600, 500,
                                    { contentPadding: { left: 5, top: 5, right: 5, bottom: 5 } })
            break
        case SettingController.UpdateNow:
            controller.updateApp()
            break
        case SettingController.GuideSources:
            Dialogs.showAlertDialog(guideSourcesPanel, qsTrId("guide_sources"), 600, 700)
            break
        case SettingController.GuideOffset:
            root.showChoice(ChoicePanelModel.GuideOffset, qsTrId("guide_offset"), 600, 450)
            break
        case SettingController.GroupBackupSources:
            root.showChoice(ChoicePanelModel.GroupBackupSources, qsTrId("group_backup_sources"), 330, 500)
            break
        case SettingController.StartWithLastChannel:
            root.showChoice(ChoicePanelModel.StartWithLastChannel, qsTrId("start_with_last_channel"), 330, 500)
            break
        case SettingController.ReminderAutoSwitch:
            root.showChoice(ChoicePanelModel.ReminderAutoSwitch, qsTrId("reminder_auto_switch"), 330, 500)
            break
        case SettingController.RecordingMarginBefore:
            root.showChoice(ChoicePanelModel.RecordingMarginBefore, qsTrId("recording_margin_before"), 600, 450)
            break
        case SettingController.RecordingMarginAfter:
            root.showChoice(ChoicePanelModel.RecordingMarginAfter, qsTrId("recording_margin_after"), 550, 450)
            break
        case SettingController.RecordingConcurrency:
            root.showChoice(ChoicePanelModel.RecordingConcurrency, qsTrId("recording_concurrency"), 400, 450)
            break
        case SettingController.RecordingMinFree:
            root.showChoice(ChoicePanelModel.RecordingMinFree, qsTrId("recording_min_free"), 500, 500)
            break
        case SettingController.RecordingFolder:
            Dialogs.showAlertDialog(folderPanel, qsTrId("recording_folder"), 330, 700)
            break
        case SettingController.RecordNowToProgrammeEnd:
            root.showChoice(ChoicePanelModel.RecordNowToProgrammeEnd, qsTrId("record_now_programme_end"), 330, 500)
            break
        }
    }

    property int choiceKind: 0
    function showChoice(kind: int, title: string, height: real, width: real) {
        root.choiceKind = kind
        Dialogs.showAlertDialog(choicePanel, title, height, width)
    }

    Component { id: choicePanel; ChoicePanel { kind: root.choiceKind } }
    Component {
        id: languagePanel
        ChoicePanel { kind: ChoicePanelModel.Language }
    }
    Component { id: lockPanel; SettingLockWidget {} }
    Component { id: subtitlePanel; SettingSubtitleWidget {} }
    Component { id: guideSourcesPanel; GuideSourcesPanel {} }
    Component { id: folderPanel; RecordingFolderPanel {} }

    Keys.onPressed: (event) => {
        const key = Keyboard.physicalKey(event.key, event.nativeScanCode, event.isAutoRepeat)
        let move = -1
        if (key === Keyboard.ArrowDown) move = SettingController.Down
        else if (key === Keyboard.ArrowUp) move = SettingController.Up
        else if (key === Keyboard.Tab) move = SettingController.Tab
        else if (key === Keyboard.BackTab) move = SettingController.BackTab
        else if (key === Keyboard.ArrowRight) move = LayoutMirroring.enabled ? SettingController.Left : SettingController.Right
        else if (key === Keyboard.ArrowLeft) move = LayoutMirroring.enabled ? SettingController.Right : SettingController.Left
        // Left from the first column (Right when mirrored) is the home
        // screen's: it leads to the menu.
        if (move === SettingController.Left && !controller.canMove(move))
            return
        if (move >= 0) {
            controller.move(move)
            event.accepted = true
        } else if (key === Keyboard.Enter && controller.focusedIndex >= 0) {
            root.open(controller.focusedIndex)
            event.accepted = true
        }
    }

    HeaderView {
        id: header
        objectName: "pageTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTrId("settings")
    }

    GridView {
        id: grid
        objectName: "settingGrid"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        // Six rows may pass the bottom of a wide, short window: the wheel
        // then scrolls them, and a focused entry is brought into view.
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // The page's own key listener moves the selection.
        keyNavigationEnabled: false
        cellWidth: width / 3
        cellHeight: cellWidth / 4 + 10
        model: controller.entryCount
        delegate: FocusScope {
            id: cell
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            IconBtn {
                objectName: "settingEntry" + cell.index
                focus: true
                // Tab and Shift+Tab go through the page's own order (the
                // controller's), not Qt's chain of the tiles.
                activeFocusOnTab: false
                anchors.fill: parent
                anchors.margins: 5
                title: qsTrId(controller.titleId(cell.index))
                picture: controller.picture(cell.index)
                pictureWidth: AppContext.window && AppContext.window.large ? 30 : 25
                font: AppFonts.sized(AppFonts.TitleLarge, 17)
                active: controller.focusedIndex === cell.index
                // The pointer only tints the entry it is over (IconBtn.hovered):
                // the keyboard's entry stays where it is.
                onPressed: {
                    // A click chooses the entry as Enter does: the focus is
                    // there before a panel opens, and comes back there.
                    controller.focusedIndex = cell.index
                    cell.forceActiveFocus()
                    root.open(cell.index)
                }
            }
        }
    }
}
