#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;

// The rows of one choice panel of the settings, which of them are chosen,
// the highlighted row, and what OK stores. Panels read the stored value
// when they open and write only on accept().
//
// Single-choice panels tick the stored value; a stored value that is none
// of the rows ticks nothing, and OK with nothing chosen leaves the stored
// value as it is. The hidden-categories panels keep stored ids of
// categories that are absent from today's catalogue: they come back when
// the category does, instead of being unhidden for good by an OK.
// UI thread only.
class ChoicePanelModel : public QAbstractListModel {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY panelChanged)
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY panelChanged)
    Q_PROPERTY(bool multiple READ multiple NOTIFY panelChanged)
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)
    Q_PROPERTY(int chosenRow READ chosenRow NOTIFY chosenChanged)

public:
    // Multi-choice kinds come from ClearHistory on. The switches (grouping of
    // backup sources, starting on the last channel, switching to a reminded
    // programme by itself, Record now up to the programme's end) have the
    // rows On and Off. The recording margins, the recordings at once and the
    // free space kept offer a few steps of their stored ranges.
    enum Kind { UpdatePeriod = 0, TimeFormat, LiveSort, Language, GuideOffset, GroupBackupSources,
                StartWithLastChannel, ReminderAutoSwitch, RecordingMarginBefore, RecordingMarginAfter,
                RecordingConcurrency, RecordingMinFree, RecordNowToProgrammeEnd, ClearHistory, HideLive,
                HideMovies, HideSeries };
    Q_ENUM(Kind)
    enum Role { TitleIdRole = Qt::UserRole + 1, TitleRole, ValueRole, CheckedRole };

    explicit ChoicePanelModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    int kind() const { return m_kind; }
    void setKind(int kind);
    bool multiple() const { return m_kind >= ClearHistory; }
    int highlighted() const { return m_highlighted; }
    void setHighlighted(int row);
    // The chosen row of a single-choice panel (-1: none).
    int chosenRow() const;

    Q_INVOKABLE void moveHighlight(int delta);
    // Click, Enter or Space: chooses the row (toggles it in multi-choice panels).
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE bool isChecked(int row) const;
    // OK: stores the choice; false when nothing was stored (nothing chosen).
    // The grouping of backup sources is applied when a catalogue is read, so
    // a changed choice says that it takes effect after Reload.
    Q_INVOKABLE bool accept();

    // The language rows: name as shown and the code it stands for.
    static QList<QPair<QString, QString>> languageRows();
    // The guide offset rows: "−12:00" to "+14:00" in half hours, as minutes.
    static QList<QPair<QString, int>> guideOffsetRows();

signals:
    void panelChanged();
    void highlightedChanged();
    void chosenChanged();
    // The language panel's OK handed a language over.
    void languageSelected(const QString& code);

private:
    struct Row {
        QString titleId;  // a text id, or empty when `title` is shown as it is
        QString title;
        QString value;
    };
    void load();
    QStringList storedHidden() const;

    QPointer<AppContext> m_context;
    int m_kind = -1;
    QList<Row> m_rows;
    QSet<int> m_checked;
    int m_highlighted = 0;
};

}  // namespace nv
