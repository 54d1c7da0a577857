/*
 * Keeps the focused entry of the settings screen, names each entry's title and picture, and works
 * out where a key moves the focus. An entry's number is its position in kEntries, and the sideways
 * path uses the same numbers. move() gets the next entry from target() and hands it to
 * setFocusedIndex(), which brings numbers into range and signals a change. The version check and
 * the recording folder work through the context and change nothing until setContext() has supplied
 * one.
 */
#include "setting_controller.h"
#include "repositories/settings/settings_repository.h"
#include "shared/config/app_values.h"
#include "shared/platform/desktop_links.h"
#include "shared/platform/paths.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace nv {

namespace {
// Plain literals keep the table constexpr; titleId() and picture() make a QString of them on
// request.
struct EntryInfo {
    const char* titleId;
    const char* picture;
};
// The order is the entry number. An entry put in the middle shifts those behind it, and kSideways
// has to follow.
constexpr EntryInfo kEntries[] = {
    {"change_playlist", "playlist.png"}, {"parent_control", "parent.png"},
    {"change_language", "change_language.png"}, {"hide_live_category", "hiding.png"},
    {"hide_movie_category", "hiding.png"}, {"hide_series_category", "hiding.png"},
    {"clear_history", "clear.png"}, {"sorting", "sort.png"}, {"time_format", "timmer.png"},
    {"automatic", "automatic.svg"}, {"subtitle_settings", "subtitle.png"}, {"update_now", "update.png"},
    {"guide_sources", "playlist.png"}, {"guide_offset", "timmer.png"},
    {"group_backup_sources", "ic_list.svg"}, {"start_with_last_channel", "ic_tv.svg"},
    {"reminder_auto_switch", "ic_bell.svg"}, {"recording_margin_before", "ic_clock.svg"},
    {"recording_margin_after", "ic_clock.svg"}, {"recording_concurrency", "ic_list.svg"},
    {"recording_min_free", "ic_device.svg"}, {"recording_folder", "ic_edit.svg"},
    {"record_now_programme_end", "ic_live.svg"},
};
// Catches a missing or surplus row, but not two rows in the wrong order.
static_assert(std::size(kEntries) == SettingController::EntryCount);
// Left and Right step along this path: Right from 1 goes to 7, and Right from 7 goes to 2. Entries
// that are not in it, such as 0 and 12, stay where they are.
constexpr std::array kSideways = {1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 7};
}  // namespace

SettingController::SettingController(QObject* parent) : QObject(parent) {}

void SettingController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    emit contextChanged();
}

void SettingController::setFocusedIndex(int index)
{
    // A number outside the entries becomes -1, no entry focused. This comes before the comparison,
    // so 99 while nothing is focused sends no signal.
    index = index < 0 || index >= EntryCount ? -1 : index;
    if (index == m_focused)
        return;
    m_focused = index;
    emit focusedIndexChanged();
}

QString SettingController::titleId(int entry)
{
    return entry >= 0 && entry < EntryCount ? QString::fromLatin1(kEntries[entry].titleId) : QString();
}

QString SettingController::picture(int entry)
{
    return entry >= 0 && entry < EntryCount ? QString::fromLatin1(kEntries[entry].picture) : QString();
}

int SettingController::target(int from, int move)
{
    // With nothing focused, any key leads to the first entry.
    if (from < 0 || from >= EntryCount)
        return 0;
    switch (move) {
    case Down:
    // Stops at the last entry rather than wrapping, as Up and BackTab stop at the first.
    case Tab: return std::min(from + 1, EntryCount - 1);
    case Up:
    case BackTab: return std::max(from - 1, 0);
    case Right:
    case Left: {
        const auto it = std::find(kSideways.begin(), kSideways.end(), from);
        if (it == kSideways.end())
            return from;
        if (move == Right)
            return it + 1 == kSideways.end() ? from : *(it + 1);
        return it == kSideways.begin() ? from : *(it - 1);
    }
    default: return from;
    }
}

void SettingController::move(int how)
{
    const int next = target(m_focused, how);
    // setFocusedIndex() is silent for an unchanged number, so the signal has to be sent from here.
    if (next == m_focused)
        emit focusedIndexChanged();  // focus the current entry again
    setFocusedIndex(next);
}

void SettingController::updateApp()
{
    if (!m_context)
        return;
    const QString latest = m_context->values().latestVersion.trimmed();
    if (latest.isEmpty()) {
        Dialogs::instance()->showToast(qtTrId("latest_version_unknown"), 50);
        return;
    }
    // Tests for equal text, not for a higher version: any difference goes on to the store page.
    if (latest == m_context->values().appVersion) {
        Dialogs::instance()->showToast(qtTrId("current_is_latest_version"), 50);
        return;
    }
    if (m_context->desktopLinks())
        m_context->desktopLinks()->openStorePage();
}

QString SettingController::recordingFolder() const
{
    SettingsRepository* settings = m_context ? m_context->settings() : nullptr;
    return settings ? settings->recordingFolder() : QString();
}

QString SettingController::defaultRecordingFolder() { return platform::recordingsDirectory(); }

// Gives the text id of the problem, or an empty string when the path can be used. Blank input
// counts as usable and is stored as an empty folder.
QString SettingController::recordingFolderProblem(const QString& path)
{
    const QString typed = path.trimmed();
    if (typed.isEmpty())
        return {};
    if (!QDir::isAbsolutePath(typed))
        return QStringLiteral("recording_folder_invalid");
    // The nearest folder that exists decides: the rest is made at the first recording.
    QFileInfo nearest(QDir::cleanPath(typed));
    // Climbs one folder at a time. For /media/usb/rec/tv with only /media/usb present, it passes
    // tv and rec and stops at usb. A root is its own parent, so the second test ends the loop when
    // even the root is missing.
    while (!nearest.exists() && nearest.absoluteFilePath() != nearest.absoluteDir().absolutePath())
        nearest = QFileInfo(nearest.absolutePath());
    // The climb can end at a missing root, at a file or at a folder without write access; each of
    // them rules the path out.
    if (!nearest.exists() || !nearest.isDir() || !nearest.isWritable())
        return QStringLiteral("recording_folder_invalid");
    return {};
}

bool SettingController::setRecordingFolder(const QString& path)
{
    SettingsRepository* settings = m_context ? m_context->settings() : nullptr;
    if (!settings)
        return false;
    const QString problem = recordingFolderProblem(path);
    if (!problem.isEmpty()) {
        Dialogs::instance()->showToast(qtTrId(qPrintable(problem)), 50);
        return false;
    }
    const QString typed = path.trimmed();
    // Stores the tidied form, so "/rec//tv/" is kept as "/rec/tv".
    settings->setValue(SettingsRepository::Setting::RecordingFolder,
                       typed.isEmpty() ? QString() : QDir::cleanPath(typed));
    return true;
}

}  // namespace nv
