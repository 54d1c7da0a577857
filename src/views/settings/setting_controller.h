#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;

// The settings grid: twenty-three entries in three columns, the keyboard
// moves between them, and the update action. What each entry opens is laid
// out by the page; the rules (moves, the update check, the recording
// folder's check) are here.
//
// Right and Left walk the sequence 1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 7
// (the grid read column by column, shifted by one); entry 0 and the entries
// after the first twelve (the guide's two, the on/off switches, the
// recording settings) are not in it (Down and Tab reach them).
// UI thread only.
class SettingController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int focusedIndex READ focusedIndex WRITE setFocusedIndex NOTIFY focusedIndexChanged)
    Q_PROPERTY(int entryCount READ entryCount CONSTANT)

public:
    enum Entry {
        ChangePlaylist = 0, ParentControl, ChangeLanguage, HideLive, HideMovies, HideSeries,
        ClearHistory, LiveSort, TimeFormat, Automatic, Subtitles, UpdateNow, GuideSources, GuideOffset,
        GroupBackupSources, StartWithLastChannel, ReminderAutoSwitch, RecordingMarginBefore, RecordingMarginAfter,
        RecordingConcurrency, RecordingMinFree, RecordingFolder, RecordNowToProgrammeEnd, EntryCount
    };
    Q_ENUM(Entry)
    // BackTab: Shift+Tab, the entry before.
    enum Move { Down = 0, Up, Tab, Right, Left, BackTab };
    Q_ENUM(Move)

    explicit SettingController(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    int focusedIndex() const { return m_focused; }
    void setFocusedIndex(int index);
    static int entryCount() { return EntryCount; }

    Q_INVOKABLE static QString titleId(int entry);
    Q_INVOKABLE static QString picture(int entry);
    // The focus after a move from `from` (-1: none): none focused gives entry
    // 0; a move without a target stays where it is.
    Q_INVOKABLE static int target(int from, int move);
    // Applies the move to the focused entry.
    Q_INVOKABLE void move(int move);
    // Whether `move` leads anywhere from the focused entry (Left from the
    // first column does not: that key then leads to the home menu).
    Q_INVOKABLE bool canMove(int move) const { return target(m_focused, move) != m_focused; }

    // "Update Now": the store page only when the backend named a newer
    // version; an unknown newest version is said so, never taken as newer.
    Q_INVOKABLE void updateApp();

    // The folder recordings go to as stored; empty: the platform's videos folder.
    Q_INVOKABLE QString recordingFolder() const;
    // The folder the recordings go to when none is chosen.
    Q_INVOKABLE static QString defaultRecordingFolder();
    // Why a typed folder cannot take recordings, as a text id; empty when it
    // can: empty (the default folder), or an absolute path to a folder that
    // exists or can be made, and can be written to.
    Q_INVOKABLE static QString recordingFolderProblem(const QString& path);
    // Stores a typed folder (trimmed, cleaned) when it can take recordings;
    // false, with a notice, when it cannot.
    Q_INVOKABLE bool setRecordingFolder(const QString& path);

signals:
    void contextChanged();
    void focusedIndexChanged();

private:
    QPointer<AppContext> m_context;
    int m_focused = -1;
};

}  // namespace nv
