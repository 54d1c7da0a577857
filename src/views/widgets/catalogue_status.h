#pragma once
#include "repositories/content/catalogue_lists.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;
class ContentBloc;
struct ContentState;

// Whether the lists a screen shows could be loaded: a list that failed is
// shown empty, but the screen says why and offers Reload, while a list that
// is really empty says nothing. Every catalogue screen can hold one:
//
//   CatalogueStatus { id: status; context: AppContext; lists: CatalogueStatus.Channels }
//   ListFailureView { status: status }
//
// The failures themselves are kept in the catalogue state (ContentState::failures).
// UI thread only.
class CatalogueStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(Lists lists READ lists WRITE setLists NOTIFY listsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)
    // The text id of the reason (qsTrId in QML, so that it follows the language).
    Q_PROPERTY(QString failureTextId READ failureTextId NOTIFY statusChanged)
    // Loaded without a failure and without a single item (an M3U playlist
    // with channels only has no movies and no series): the screen says so.
    Q_PROPERTY(bool empty READ empty NOTIFY statusChanged)
    // The catalogue came from the cache because the network could not be reached.
    Q_PROPERTY(bool fromCache READ fromCache NOTIFY statusChanged)

public:
    enum Lists { Channels, Movies, Series };
    Q_ENUM(Lists)

    explicit CatalogueStatus(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    Lists lists() const { return m_lists; }
    void setLists(Lists lists);

    bool loading() const { return m_loading; }
    bool failed() const { return m_failure != ListFailure::None; }
    ListFailure failure() const { return m_failure; }
    QString failureTextId() const { return textIdOf(m_failure); }
    bool fromCache() const { return m_fromCache; }
    bool empty() const { return m_empty; }

    // Loads the catalogue again (the selection runs again, so that a
    // provider that could not be reached is asked again).
    Q_INVOKABLE void reload();

    // The failure of the category list or the item list of `lists`.
    static ListFailure failureOf(const CatalogueFailures& failures, Lists lists);
    static QString textIdOf(ListFailure failure);

signals:
    void contextChanged();
    void listsChanged();
    void statusChanged();

private:
    void update(const ContentState& state);

    QPointer<AppContext> m_context;
    QPointer<ContentBloc> m_bloc;
    Lists m_lists = Channels;
    bool m_loading = false;
    ListFailure m_failure = ListFailure::None;
    bool m_fromCache = false;
    bool m_empty = false;
};

}  // namespace nv
