#pragma once
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nv {

class PageTable;

// One entry of the route table: a page name and the component that builds it.
class PageRoute : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)
    Q_PROPERTY(QQmlComponent* component READ component WRITE setComponent NOTIFY changed)
    Q_CLASSINFO("DefaultProperty", "component")

public:
    using QObject::QObject;
    int page() const { return m_page; }
    void setPage(int page);
    QQmlComponent* component() const { return m_component; }
    void setComponent(QQmlComponent* component);

signals:
    void changed();

private:
    int m_page = -1;
    QPointer<QQmlComponent> m_component;
};

// Every route of the application (the root of PageRoutes.qml).
class PageTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<nv::PageRoute> routes READ routes)
    Q_CLASSINFO("DefaultProperty", "routes")

public:
    using QObject::QObject;
    QQmlListProperty<PageRoute> routes();
    const QList<PageRoute*>& list() const { return m_routes; }

private:
    QList<PageRoute*> m_routes;
};

// The screens of the application by name (Navigator.Page). A page is shown
// from the component its route gives (PageRoutes.qml), never from a file
// name, so a page without a route is a loud error instead of a silently
// empty screen.
//
// Pages and their arguments (properties of the page's root item):
//   SplashScreen, HomeScreen                 roots of the stack (replaceRoot)
//   PlayerScreen(contentType, content)       pushed over the home screen
//   ContentDetailScreen(content)
//   SeriesDetailScreen(content)
//   CastMoviesScreen(cast)
//   SearchScreen(findMode, initialText)      also the home page of the menu
//   ReplyScreen(channel)                     also the Catch Up page of the menu
//   ChannelsScreen, ContentsScreen(contentType), SettingScreen
//                                            pages of the home screen's area
//   PlaylistScreen                           page of the home screen's area (from the settings)
//   GuideGridScreen                          page of the home screen's area (the TV guide)
// Every page of the home screen's area also receives `home` (its HomeController).
//
// Shows pages in the window's StackView: push a page over the current one,
// pop back with a result, or replace the whole stack by a new root.
//
// Pushing moves the keyboard focus into the new page and remembers where it
// was; popping gives it back. A page whose root declares `covered` is told
// while another page lies over it (the live preview pauses then). The
// callback given to push runs once, when that page is popped, with the
// result handed to pop; pages dropped by replaceRoot close without it.
// UI thread only; the StackView and the route table belong to the window.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application context owns the navigator")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY depthChanged)
    Q_PROPERTY(QQuickItem* currentItem READ currentItem NOTIFY depthChanged)

public:
    enum Page {
        SplashScreen = 0,
        HomeScreen,
        PlayerScreen,
        ContentDetailScreen,
        SeriesDetailScreen,
        CastMoviesScreen,
        SearchScreen,
        ReplyScreen,
        ChannelsScreen,
        ContentsScreen,
        SettingScreen,
        PlaylistScreen,
        GuideGridScreen,
        PageCount
    };
    Q_ENUM(Page)
    using Closed = std::function<void(const QVariant& result)>;

    explicit Navigator(QObject* parent = nullptr);
    ~Navigator() override;

    // Takes the window's StackView and the route table, and shows `root`.
    Q_INVOKABLE void start(QQuickItem* stackView, nv::PageTable* routes, int root);
    // The component that builds `page` (null, with a warning, when no route has it).
    Q_INVOKABLE QQmlComponent* component(int page) const;
    // The pages without a route (empty once the table is complete).
    QList<Page> missingPages() const;

    // C++: push with a callback run when the page is popped.
    QQuickItem* push(Page page, const QVariantMap& arguments, Closed onClosed);
    // QML: `onClosed` is a function taking the result, or undefined.
    Q_INVOKABLE QQuickItem* push(int page, const QVariantMap& arguments = {}, const QJSValue& onClosed = {});
    // Closes the top page (never the root) and hands `result` to its callback.
    Q_INVOKABLE bool pop(const QVariant& result = {});
    // Drops every page and shows `page` alone.
    Q_INVOKABLE QQuickItem* replaceRoot(int page, const QVariantMap& arguments = {});
    // Shows `page` alone in another StackView (a screen's own page area), with
    // no transition; it is not part of this stack.
    Q_INVOKABLE QQuickItem* showIn(QQuickItem* stackView, int page, const QVariantMap& arguments = {});

    int depth() const { return int(m_entries.size()); }
    int currentPage() const { return m_entries.isEmpty() ? -1 : m_entries.constLast().page; }
    QQuickItem* currentItem() const;
    // Whether another page lies over `item`.
    Q_INVOKABLE bool isCovered(QQuickItem* item) const;

signals:
    void depthChanged();
    // A pushed page was popped (with its result) or dropped by replaceRoot.
    void pageClosed(int page, const QVariant& result);
    void coveredChanged(QQuickItem* item, bool covered);

private:
    struct Entry {
        int page = -1;
        QPointer<QQuickItem> item;
        QPointer<QQuickItem> focusBefore;  // what had the focus when this page was pushed
        Closed onClosed;
    };
    QQuickItem* callStack(QQuickItem* stackView, const char* method, const QJSValueList& args) const;
    QJSValueList pageArguments(int page, const QVariantMap& arguments, bool* ok) const;
    void setCovered(QQuickItem* item, bool covered);

    QPointer<QQuickItem> m_stack;
    QPointer<PageTable> m_routes;
    QList<Entry> m_entries;
};

}  // namespace nv
