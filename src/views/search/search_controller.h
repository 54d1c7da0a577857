#pragma once
#include "channels/channels_controller.h"
#include "repositories/content/content_search.h"
#include "search/search_keys.h"
#include "search/programme_result_model.h"
#include "search/search_result_model.h"
#include <QHash>
#include <functional>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;
class ContentBloc;
class HomeController;
struct ContentState;

// The search screen: the live channels, movies and series of the active
// playlist whose name contains the typed text, in three rows, the guide's
// programmes on air now or later today whose title matches, in a fourth, and
// opening the chosen one (PIN first for adult results; a programme opens
// its channel).
//
// Two modes. Embedded in the home screen ("home") it searches all three
// kinds and opens a channel on the live screen, selected where that screen
// itself lists it. Find mode (any other findMode, pushed with a title) lists
// the movies and series matching the title and has a back button.
//
// Works on the content state's complete lists and never changes its search.
// Results are rebuilt at once on each change of the text, the order or the
// catalogue. UI thread only.
class SearchController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    Q_MOC_INCLUDE("home_screen/home_controller.h")
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(nv::HomeController* home READ home WRITE setHome NOTIFY homeChanged)
    Q_PROPERTY(QString findMode READ findMode WRITE setFindMode NOTIFY modeChanged)
    Q_PROPERTY(bool isFindMode READ isFindMode NOTIFY modeChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int orderIndex READ orderIndex WRITE setOrderIndex NOTIFY orderChanged)
    Q_PROPERTY(QString orderTextId READ orderTextId NOTIFY orderChanged)
    Q_PROPERTY(QStringList orderTextIds READ orderTextIds CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(nv::SearchResultModel* channels READ channels CONSTANT)
    Q_PROPERTY(nv::SearchResultModel* movies READ movies CONSTANT)
    Q_PROPERTY(nv::SearchResultModel* series READ series CONSTANT)
    Q_PROPERTY(nv::ProgrammeResultModel* programmes READ programmes CONSTANT)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)

public:
    enum Row { None = SearchKeys::None, Channels = SearchKeys::Channels, Movies = SearchKeys::Movies,
               Series = SearchKeys::Series, Programmes = SearchKeys::Programmes };
    Q_ENUM(Row)

    explicit SearchController(QObject* parent = nullptr);
    ~SearchController() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    HomeController* home() const;
    void setHome(HomeController* home);
    QString findMode() const { return m_findMode; }
    void setFindMode(const QString& mode);
    // Anything but the home page's "home" is find mode.
    bool isFindMode() const { return m_findMode != QLatin1String("home"); }
    QString text() const { return m_text; }
    void setText(const QString& text);
    int orderIndex() const { return m_order; }
    void setOrderIndex(int index);
    // The label of the sort button: the order in force.
    QString orderTextId() const;
    QStringList orderTextIds() const;
    bool loading() const { return m_loading; }
    SearchResultModel* channels() { return &m_channels; }
    SearchResultModel* movies() { return &m_movies; }
    SearchResultModel* series() { return &m_series; }
    ProgrammeResultModel* programmes() { return &m_programmes; }
    // The clock of the programmes row (tests move it); epoch seconds.
    void setClock(std::function<qint64()> now) { m_clock = std::move(now); }
    int selectedRow() const { return m_at.row; }
    int selectedIndex() const { return m_at.index; }

    // A key of the screen (Keyboard.PhysicalKey); true when it was used.
    Q_INVOKABLE bool handleKey(int physicalKey);
    // The pointer entered a tile.
    Q_INVOKABLE void selectItem(int row, int index, bool willScroll = false);
    // A click on a tile (Enter opens the selected one).
    Q_INVOKABLE void openItem(int row, int index);
    // Find mode's back button: close the page.
    Q_INVOKABLE void back();

    // Whether opening the result asks for the PIN: its own or its
    // category's title is adult. Nothing opens without the category.
    struct Opening {
        bool found = false;
        bool locked = false;
    };
    Opening opening(int row, int index) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void contextChanged();
    void homeChanged();
    void modeChanged();
    void textChanged();
    void orderChanged();
    void loadingChanged();
    void selectionChanged();
    void resultsChanged();
    // What the view does: focus the box or a tile, scroll a row to an index,
    // scroll the page to a row's place (0 for the top).
    void focusSearchBox();
    void focusTile(int row, int index);
    void scrollRowTo(int row, int index);
    void scrollPageTo(int row);
    // A channel was handed to the live screen (tests wait for it).
    void channelOpened(const QString& channelId);
    void detailOpened(int row, const QString& id);

private:
    void onState(const ContentState& state);
    void recompute();
    void recomputeProgrammes();
    ChannelPtr channelById(const QString& id);
    void open(int row, int index);
    QCoro::Task<> openChannel(ChannelPtr channel);
    void openContent(int row, const ContentPtr& content);
    SearchResultModel* model(int row);
    const SearchResultModel* model(int row) const;

    QPointer<AppContext> m_context;
    QPointer<ContentBloc> m_bloc;
    QPointer<HomeController> m_home;
    QString m_findMode = QStringLiteral("home");
    QString m_text;
    int m_order = 0;
    bool m_loading = false;
    bool m_complete = false;
    ContentSearch m_search;
    SearchResultModel m_channels;
    SearchResultModel m_movies;
    SearchResultModel m_series;
    ProgrammeResultModel m_programmes;
    std::function<qint64()> m_clock;
    // Catalogue row of each channel id, for the programmes row; rebuilt when
    // the channel list changes.
    ChannelList m_indexedChannels;
    QHash<QString, qsizetype> m_channelRows;
    SearchKeys::Position m_at;
};

}  // namespace nv
