#pragma once
#include "repositories/content/guide_sources.h"
#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;
namespace guide {
class GuideService;
class GuideRefresher;
struct ImportResult;
}

// The guide sources panel of the active playlist: its sources in import
// order (the M3U header's, the provider's whole guide, the user's), how many
// channels each matched in the last import and why one failed, adding an
// http(s) address or a local file, turning a source on or off, and
// "refresh guide now". The result of the last import is said in words.
//
// Changes are stored at once in the playlist's data store; they count from
// the next import. Provider addresses carry the account's password and are
// shown masked. UI thread only.
class GuideSourcesController : public QAbstractListModel {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)
    Q_PROPERTY(bool importing READ importing NOTIFY statusChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString addError READ addError NOTIFY addErrorChanged)

public:
    enum Role { AddressRole = Qt::UserRole + 1, OriginRole, EnabledRole, MatchedRole, ErrorRole, DetailRole };

    explicit GuideSourcesController(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    int count() const { return int(m_sources.size()); }
    int highlighted() const { return m_highlighted; }
    void setHighlighted(int row);
    bool importing() const;
    // "Importing the guide…", "The last guide import failed: why",
    // "N channels matched" or "No guide imported yet".
    QString status() const;
    QString addError() const { return m_addError; }

    Q_INVOKABLE void moveHighlight(int delta);
    // Adds an http(s) address or a local file (an absolute path or a file:
    // address); false, with addError set, for anything else or a repeat.
    Q_INVOKABLE bool addSource(const QString& address);
    Q_INVOKABLE void setSourceEnabled(int row, bool enabled);
    Q_INVOKABLE void toggle(int row);
    // Imports the guide now with the sources as they are.
    Q_INVOKABLE void refreshNow();
    // Reads the sources and the last import again.
    Q_INVOKABLE void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void contextChanged();
    void countChanged();
    void highlightedChanged();
    void statusChanged();
    void addErrorChanged();

private:
    guide::GuideService* service() const;
    guide::GuideRefresher* refresher() const;
    void setAddError(const QString& text);

    struct Row {
        GuideSource source;
        qint64 matched = -1;  // -1: not imported yet
        QString error;
    };
    QPointer<AppContext> m_context;
    QList<Row> m_sources;
    int m_highlighted = 0;
    QString m_addError;
};

}  // namespace nv
