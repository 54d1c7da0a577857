#include "home_controller.h"
#include "views/app/app_controller.h"
#include <QFile>

namespace nv {

namespace {
struct MenuEntry {
    const char* titleId;
    const char* picture;
    const char* screen;
};
constexpr MenuEntry kEntries[] = {
    {"home", "menu_home.png", "SearchScreen"},
    {"live_tv", "menu_live.png", "ChannelsScreen"},
    {"catch_up", "menu_catchup.png", "ReplyScreen"},
    {"movies", "menu_movie.png", "ContentsScreen"},
    {"series", "menu_series.png", "ContentsScreen"},
    {"settings", "menu_setting.png", "SettingScreen"},
    {"reload", "reload.png", ""},
};
}  // namespace

int HomeMenuModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : EntryCount; }

QVariant HomeMenuModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case TitleIdRole: return titleId(index.row());
    case PictureRole: return picture(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> HomeMenuModel::roleNames() const
{
    return {{TitleIdRole, "titleId"}, {PictureRole, "picture"}};
}

QString HomeMenuModel::titleId(int entry)
{
    return entry >= 0 && entry < EntryCount ? QString::fromLatin1(kEntries[entry].titleId) : QString();
}

QString HomeMenuModel::picture(int entry)
{
    return entry >= 0 && entry < EntryCount ? QString::fromLatin1(kEntries[entry].picture) : QString();
}

QString HomeMenuModel::screenName(int entry)
{
    return entry >= 0 && entry < EntryCount ? QString::fromLatin1(kEntries[entry].screen) : QString();
}

HomeController::HomeController(QObject* parent) : QObject(parent)
{
    m_coverTimer.setSingleShot(true);
    m_coverTimer.setInterval(400);
    connect(&m_coverTimer, &QTimer::timeout, this, &HomeController::applyCover);
    m_page = pageUrl(HomeMenuModel::screenName(HomeMenuModel::Home));
}

QUrl HomeController::pageUrl(const QString& screenName)
{
    const QString path = QStringLiteral(":/Nuvarro/%1.qml").arg(screenName);
    if (!screenName.isEmpty() && QFile::exists(path))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl(QStringLiteral("qrc:/Nuvarro/PlaceholderPage.qml"));
}

void HomeController::setMenuExpanded(bool on)
{
    if (on == m_expanded)
        return;
    m_expanded = on;
    emit menuExpandedChanged();
}

void HomeController::setMenuVisible(bool on)
{
    if (on == m_menuVisible)
        return;
    m_menuVisible = on;
    emit menuVisibleChanged();
}

void HomeController::toggleMenu() { setMenuVisible(!m_menuVisible); }

void HomeController::setSelected(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    emit selectedIndexChanged();
}

void HomeController::setCover(const QString& url)
{
    if (url == m_cover)
        return;
    m_cover = url;
    emit coverUrlChanged();
}

void HomeController::onClick(int index)
{
    if (index < 0 || index >= HomeMenuModel::EntryCount)
        return;
    auto* app = AppController::instance();
    if (app) {
        app->clearSearch(false);
        app->clearSearch(true);
    }
    setMenuExpanded(false);
    setSelected(index);
    m_coverTimer.stop();
    m_pendingCover.clear();
    setCover(QString());
    if (index == HomeMenuModel::Reload) {
        if (app) {
            app->clearCatalogueCache();
            app->showSplash();
        }
        return;
    }
    m_page = pageUrl(HomeMenuModel::screenName(index));
    ++m_pageGeneration;
    emit pageChanged();
}

void HomeController::replacePage(const QUrl& source, bool selectHome)
{
    if (selectHome)
        setSelected(HomeMenuModel::Home);
    m_page = source;
    ++m_pageGeneration;
    emit pageChanged();
}

void HomeController::setCoverImage(const QString& url)
{
    m_coverTimer.stop();
    m_pendingCover = url;
    m_coverTimer.start();
}

void HomeController::applyCover()
{
    if (m_selected != HomeMenuModel::CatchUp && m_selected != HomeMenuModel::Reload)
        setCover(m_pendingCover);
    m_pendingCover.clear();
}

void HomeController::requestExit()
{
    if (auto* app = AppController::instance())
        app->requestExit();
}

}  // namespace nv
