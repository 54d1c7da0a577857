#pragma once
#include "blocs/content/content_browser.h"
#include "contents/content_list_models.h"
#include "views/dialogs/parental_gate.h"
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace nv {

class AppContext;
class StorageRepository;
class ContentBloc;
struct ContentState;

// The movies or series browser: the catalogue's categories in the user's
// order without the hidden ones, the posters of the chosen category filtered
// by the search text and sorted, the highlighted poster (its picture goes
// behind the home screen), the PIN in front of adult categories and items,
// dragging categories into a new order, and opening a poster's detail page.
//
// The lists come from ContentBloc's state through ContentBrowser (the same
// derivation as `nuvarro-cli browse`). Its one input is the application
// context (`context: AppContext`), then `contentType`. UI thread only.
class ContentsController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(nv::ContentCategoryListModel* categories READ categories CONSTANT)
    Q_PROPERTY(nv::ContentGridModel* items READ items CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedItemIndex READ selectedItemIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedPicture READ selectedPicture NOTIFY selectionChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY sortIndexChanged)
    Q_PROPERTY(bool navigationFree READ navigationFree NOTIFY navigationFreeChanged)

public:
    explicit ContentsController(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    // Reads the screen's settings and follows the context's ContentBloc.
    void setContext(AppContext* context);
    int contentType() const { return int(m_type); }
    // Movies (0) or series (2); another type shows the other area afresh.
    void setContentType(int type);

    ContentCategoryListModel* categories() { return &m_categoryModel; }
    ContentGridModel* items() { return &m_gridModel; }
    bool loading() const { return m_loading; }
    int selectedCategoryIndex() const { return m_selectedCategoryIndex; }
    int selectedItemIndex() const { return m_selectedItemIndex; }
    QString selectedTitle() const { return m_selectedTitle; }
    QString selectedPicture() const { return m_selectedPicture; }
    QString searchText() const { return m_searchText; }
    int sortIndex() const { return int(m_order); }
    bool navigationFree() const { return m_navigationFree; }
    CategoryPtr selectedCategory() const { return m_categoryModel.at(m_selectedCategoryIndex); }
    // Every catalogue category id in the user's order (what a drag saves).
    const QStringList& categoryOrder() const { return m_categoryOrder; }

    // Storage keys of the browser, per type.
    static QString orderKey(ContentsType type);
    static QString resumeKey(ContentsType type);
    // Grid columns for a window of this logical size.
    Q_INVOKABLE static int gridColumns(qreal windowWidth, qreal windowHeight);

    // --- what the screen's entries and tiles do ----------------------------------
    // A category entry was clicked: the PIN first when its title is adult.
    Q_INVOKABLE void activateCategory(int index);
    // The pointer entered a poster.
    Q_INVOKABLE void highlightItem(int index);
    // A poster was clicked: the PIN rules, then its detail page.
    Q_INVOKABLE void openItem(int index);
    // The search field changed.
    Q_INVOKABLE void search(const QString& text);
    // The sort button chose an order (0 to 4).
    Q_INVOKABLE void setSortIndex(int index);
    // Drag and drop of category entries (from FIRST_MOVABLE on).
    Q_INVOKABLE bool canMoveCategory(int index) const;
    Q_INVOKABLE void moveCategory(int from, int to);
    // Derive the lists from the content state now.
    Q_INVOKABLE void refresh();

    // Without the PIN prompt: what an entry does once the PIN was given.
    void selectCategory(int index);
    // The shown category as the parental gate sees it.
    ParentalGate::OpenCategory openCategory() const;
    // Whether opening the item asks for the PIN now.
    bool itemNeedsPin(const ContentModel& item) const;

signals:
    void contextChanged();
    void contentTypeChanged();
    void loadingChanged();
    void selectionChanged();
    void searchTextChanged();
    void sortIndexChanged();
    void navigationFreeChanged();
    // The highlighted poster's picture (the home screen shows it behind the page).
    void cover(const QString& picture);
    // What the view does with its lists.
    void scrollGridToTop(int durationMs);
    void scrollCategoriesToTop(int durationMs);
    void focusCategory(int index);
    void focusItem(int index);
    // The item passed the PIN rules and its detail page is being opened.
    void itemOpened(const QString& id);
    // A derivation finished (tests and benchmarks wait for it).
    void derived();

private:
    void onState(const ContentState& state);
    void derive();
    void openNow(const ContentPtr& item);
    void pushDetail(const ContentPtr& item);
    void guarded(bool locked, std::function<void()> action);
    CategoryPtr ownCategory(const ContentModel& item) const;
    void setHighlight(int index);
    void setLoading(bool on);
    void readSettings();
    void resetSelection();

    QPointer<AppContext> m_context;
    QPointer<ContentBloc> m_bloc;
    StorageRepository* m_storage = nullptr;
    ContentsType m_type = ContentsType::movie;

    // The bloc's, shared with the other screens over the same lists (see ContentBloc::browser).
    std::shared_ptr<ContentBrowser> m_browser = std::make_shared<ContentBrowser>();
    ContentCategoryListModel m_categoryModel;
    ContentGridModel m_gridModel;
    QStringList m_hidden;
    QStringList m_categoryOrder;
    // The category the user opened through the PIN prompt (empty: none).
    QString m_unlockedCategoryId;

    ContentOrder m_order = ContentOrder::Added;
    QString m_searchText;
    int m_selectedCategoryIndex = -1;
    int m_selectedItemIndex = -1;
    QString m_selectedTitle;
    QString m_selectedPicture;
    bool m_loading = false;
    bool m_navigationFree = true;
};

}  // namespace nv
