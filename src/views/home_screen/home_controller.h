#pragma once
#include "models/channel_model.h"
#include <QAbstractListModel>
#include <QObject>
#include <QTimer>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;
class ReminderPrompt;

// The entries of the home menu, in order: title text id, picture, and the
// page the entry opens with its arguments (none for Reload, an action).
class HomeMenuModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Role { TitleIdRole = Qt::UserRole + 1, PictureRole };
    enum Entry { Home = 0, LiveTv, TvGuide, CatchUp, Movies, Series, Settings, Reload, EntryCount };
    Q_ENUM(Entry)

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QString titleId(int entry);
    static QString picture(int entry);
    // The page of the entry (Navigator::Page; -1 for Reload) and its arguments.
    static int page(int entry);
    static QVariantMap arguments(int entry);
};

// The home screen's controller: the selected entry, the page shown, the
// menu's state and the cover picture behind the page (debounced, so that
// only the item the selection rests on changes it).
class HomeController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap pageArguments READ pageArguments NOTIFY pageChanged)
    Q_PROPERTY(int pageGeneration READ pageGeneration NOTIFY pageChanged)
    Q_PROPERTY(QString coverUrl READ coverUrl NOTIFY coverUrlChanged)
    Q_PROPERTY(bool menuExpanded READ menuExpanded WRITE setMenuExpanded NOTIFY menuExpandedChanged)
    Q_PROPERTY(bool menuVisible READ menuVisible WRITE setMenuVisible NOTIFY menuVisibleChanged)
    Q_PROPERTY(int coverDelayMs READ coverDelayMs WRITE setCoverDelayMs)
    Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY coveredChanged)

public:
    explicit HomeController(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    int selectedIndex() const { return m_selected; }
    // The page shown in the page area (Navigator::Page) and its arguments,
    // which always hold `home`, this controller.
    int page() const { return m_page; }
    QVariantMap pageArguments() const;
    int pageGeneration() const { return m_pageGeneration; }
    QString coverUrl() const { return m_cover; }
    bool menuExpanded() const { return m_expanded; }
    void setMenuExpanded(bool on);
    bool menuVisible() const { return m_menuVisible; }
    void setMenuVisible(bool on);
    int coverDelayMs() const { return m_coverTimer.interval(); }
    void setCoverDelayMs(int ms) { m_coverTimer.setInterval(ms); }
    // Whether another page lies over the home screen (its pages pause then).
    bool covered() const { return m_covered; }
    void setCovered(bool on);

    // Opens a menu entry: a new page each time; Reload returns to a new
    // splash screen, whose catalogue load downloads everything again (the
    // cached catalogue stays until the new one has been read).
    Q_INVOKABLE void onClick(int index);
    // Pages open screens inside the frame; `selectHome` also marks Home selected.
    Q_INVOKABLE void replacePage(int page, const QVariantMap& arguments = {}, bool selectHome = false);
    Q_INVOKABLE void setCoverImage(const QString& url);
    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE static QString titleId(int entry) { return HomeMenuModel::titleId(entry); }
    // The exit confirmation (Escape and the window's close request).
    Q_INVOKABLE void requestExit();
    // With the "start with the last channel" setting, the first home screen
    // of the process opens Live TV on the last watched channel; true when it did.
    bool openLastChannelAtStart();
    // Opens Live TV on the channel (the catalogue's id): pages pushed over
    // the home screen close, the PIN is asked for an adult channel. False
    // when the catalogue does not list the channel.
    bool openChannel(const QString& channelId);
    // What a due reminder does while this screen is up.
    ReminderPrompt* reminderPrompt() const { return m_reminders; }

signals:
    void contextChanged();
    void selectedIndexChanged();
    void pageChanged();
    void coverUrlChanged();
    void menuExpandedChanged();
    void menuVisibleChanged();
    void coveredChanged();

private:
    // openChannel's last step, once the PIN (if any) was given.
    bool showChannel(const ChannelPtr& channel);
    void setSelected(int index);
    void setCover(const QString& url);
    void applyCover();

    QPointer<AppContext> m_context;
    int m_selected = 0;
    int m_page = -1;
    QVariantMap m_arguments;
    int m_pageGeneration = 0;
    QString m_cover;
    QString m_pendingCover;
    bool m_expanded = false;
    bool m_menuVisible = true;
    bool m_covered = false;
    QTimer m_coverTimer;
    ReminderPrompt* m_reminders = nullptr;
};

}  // namespace nv
