#pragma once
#include <QAbstractListModel>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace nv {

// The entries of the home menu, in order: title text id, picture, and the
// screen the entry opens (an empty screen for Reload, which is an action).
class HomeMenuModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Role { TitleIdRole = Qt::UserRole + 1, PictureRole };
    enum Entry { Home = 0, LiveTv, CatchUp, Movies, Series, Settings, Reload, EntryCount };
    Q_ENUM(Entry)

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QString titleId(int entry);
    static QString picture(int entry);
    // The QML file of the entry's screen.
    static QString screenName(int entry);
};

// The home screen's controller: the selected entry, the page shown, the
// menu's state and the cover picture behind the page (debounced, so that
// only the item the selection rests on changes it).
class HomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QUrl pageSource READ pageSource NOTIFY pageChanged)
    Q_PROPERTY(int pageGeneration READ pageGeneration NOTIFY pageChanged)
    Q_PROPERTY(QString coverUrl READ coverUrl NOTIFY coverUrlChanged)
    Q_PROPERTY(bool menuExpanded READ menuExpanded WRITE setMenuExpanded NOTIFY menuExpandedChanged)
    Q_PROPERTY(bool menuVisible READ menuVisible WRITE setMenuVisible NOTIFY menuVisibleChanged)
    Q_PROPERTY(int coverDelayMs READ coverDelayMs WRITE setCoverDelayMs)

public:
    explicit HomeController(QObject* parent = nullptr);

    int selectedIndex() const { return m_selected; }
    QUrl pageSource() const { return m_page; }
    int pageGeneration() const { return m_pageGeneration; }
    QString coverUrl() const { return m_cover; }
    bool menuExpanded() const { return m_expanded; }
    void setMenuExpanded(bool on);
    bool menuVisible() const { return m_menuVisible; }
    void setMenuVisible(bool on);
    int coverDelayMs() const { return m_coverTimer.interval(); }
    void setCoverDelayMs(int ms) { m_coverTimer.setInterval(ms); }

    // Where a screen's QML file lives; screens not built yet get the
    // placeholder page that shows only the area's title.
    static QUrl pageUrl(const QString& screenName);

    // Opens a menu entry: a new page each time; Reload clears the catalogue
    // cache and returns to a new splash screen.
    Q_INVOKABLE void onClick(int index);
    // Pages open screens inside the frame; `selectHome` also marks Home selected.
    Q_INVOKABLE void replacePage(const QUrl& source, bool selectHome = false);
    Q_INVOKABLE void setCoverImage(const QString& url);
    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE static QString titleId(int entry) { return HomeMenuModel::titleId(entry); }
    // The exit confirmation (Escape and the window's close request).
    Q_INVOKABLE void requestExit();

signals:
    void selectedIndexChanged();
    void pageChanged();
    void coverUrlChanged();
    void menuExpandedChanged();
    void menuVisibleChanged();

private:
    void setSelected(int index);
    void setCover(const QString& url);
    void applyCover();

    int m_selected = 0;
    QUrl m_page;
    int m_pageGeneration = 0;
    QString m_cover;
    QString m_pendingCover;
    bool m_expanded = false;
    bool m_menuVisible = true;
    QTimer m_coverTimer;
};

}  // namespace nv
