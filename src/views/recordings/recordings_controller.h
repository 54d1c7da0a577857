#pragma once
#include "recording/recording_scheduler.h"
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;
class RecordingService;

// The rows of the Recordings screen: every schedule of the playlist,
// running ones first, then those waiting (soonest first), then the finished
// ones (newest first); with the texts a row shows.
class RecordingListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by RecordingsController")
public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, ChannelRole, StatusRole, StatusTextRole, WhenRole, SizeRole,
                DurationRole, CanPlayRole, CanCancelRole, CanDeleteRole, DetailsRole };
    struct Row {
        RecordingSchedule schedule;
        qint64 bytes = 0;
        qint64 durationMs = 0;
    };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setRows(QList<Row> rows);
    const QList<Row>& rows() const { return m_rows; }
    // The order rows are shown in (a pure rule, for tests).
    static void sort(QList<Row>& rows);
    static QString statusTextId(RecordingSchedule::Status status);

private:
    QList<Row> m_rows;
};

// The Recordings screen: finished, running and scheduled recordings with
// their size, duration and channel; a finished one plays in the movie
// player (which keeps its resume position), is deleted after a
// confirmation, or is shown in the file manager; a schedule is cancelled.
class RecordingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(nv::RecordingListModel* recordings READ recordings CONSTANT)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY rowsChanged)

public:
    explicit RecordingsController(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    RecordingListModel* recordings() { return &m_model; }
    bool isEmpty() const { return m_model.rowCount() == 0; }

    Q_INVOKABLE void play(int row);
    // Asks first; the confirmation deletes the file, its sidecar and the entry.
    Q_INVOKABLE int askDelete(int row);
    Q_INVOKABLE bool deleteNow(int row);
    Q_INVOKABLE void cancel(int row);
    Q_INVOKABLE bool showInFolder(int row);
    Q_INVOKABLE void refresh();

    // The resume fraction the movie player saved for a recording (0: none).
    double resumeFraction(const QString& id) const;
    static QString contentId(const QString& scheduleId) { return QStringLiteral("rec-") + scheduleId; }
    // The in-window notice of a recording's event; empty for none.
    static QString noticeText(const RecordingScheduler::Notice& notice);
    // What the user is told after asking to record a programme: scheduled,
    // refused, or which recordings will not record for too many at once.
    static QString scheduledText(RecordingService* service, const RecordingScheduler::Scheduled& scheduled);

signals:
    void contextChanged();
    void rowsChanged();

private:
    RecordingService* service() const;
    const RecordingListModel::Row* rowAt(int row) const;

    QPointer<AppContext> m_context;
    QPointer<RecordingService> m_service;
    RecordingListModel m_model;
    QTimer m_timer;  // running recordings grow
};

}  // namespace nv
