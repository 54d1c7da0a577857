#pragma once
#include "models/category_model.h"
#include "models/content_model.h"
#include "models/content_order.h"
#include "repositories/content/title_filter.h"
#include "shared/utils/enums.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace nv {

// The special categories of movie and series lists.
struct ContentCategoryIds {
    static inline const QString ALL = QStringLiteral("all");
    static inline const QString RECENT = QStringLiteral("recent");
    static inline const QString CONTINUE = QStringLiteral("continue-watching");
    static inline const QString FAVORITES = QStringLiteral("favorites");
    static bool isSpecial(QStringView id);
};

// What the movies or series browser lists, derived from the catalogue: the
// categories in the user's saved order without the hidden ones, narrowed by
// the search text (items whose category is not listed bring it along, or an
// "Unknown-<id>" stand-in when the catalogue has none), the selected
// category, and its items filtered and sorted, the latest resumed one first
// in "continue-watching" and "recent". The screen and `nuvarro-cli browse`
// both derive through this class.
//
// The catalogue is indexed once (folded titles for the search, the items of
// every category, and the whole list in each sort order), so a derivation
// per click or keystroke walks precomputed orders instead of sorting and
// never lower-cases a title again. Typing narrows the previous search result.
// Not thread-safe; one thread.
class ContentBrowser {
public:
    struct Input {
        QString search;
        int selectedIndex = -1;  // in the previous derivation's categories; -1: none yet
        ContentOrder order = ContentOrder::Added;
        QStringList hidden;      // "locked-movies" / "locked-series"
        QStringList savedOrder;  // "category-order-movie" / "category-order-series"
        QString latestResumeId;  // see latestResumeId()
    };

    struct Result {
        CategoryList categories;  // as listed
        QList<int> counts;        // items each listed category holds (category entry counts)
        QStringList order;        // every catalogue category id in the user's order
        int selectedIndex = -1;   // -1 when no category is listed
        std::vector<uint32_t> rows;  // the listed items: rows of the catalogue's item list

        // Indices of `rows`, as records of `items` (the catalogue's list).
        ContentList itemsOf(const ContentList& items) const;
    };

    // Indexes a new catalogue; cheap when the lists hold the same records.
    // Call it again whenever the records' liked, watched or progress values
    // may have changed: they are read here again only when some record's
    // changed since the last reading, not at every derivation.
    void setCatalogue(const CategoryList& categories, const ContentList& items);
    const CategoryList& catalogueCategories() const { return m_categories; }
    const ContentList& catalogueItems() const { return m_items; }

    Result derive(const Input& input);

    // The id of the movie or series resumed last: the first resume entry
    // ("continue-watch-movies" for movies, "continue-watch-episods" for
    // series, stored text given), before its first "-" and, for series, before
    // its first ":". Empty when there is none.
    static QString latestResumeId(ContentsType type, const QString& storedResumeList);

    // The category order after dropping `draggedId` on `targetId`: the dragged
    // id takes the target's place, the ids between shift by one. Unchanged when
    // either id is missing.
    static QStringList moveInOrder(const QStringList& order, const QString& draggedId, const QString& targetId);

private:
    // Picks the rows with mark set from the whole list in `order`.
    void collectInOrder(const std::vector<char>& mark, qsizetype marked, ContentOrder order,
                        std::vector<uint32_t>& out) const;
    const std::vector<uint32_t>& rowsInOrder(ContentOrder order);
    CategoryPtr unknownCategory(const QString& id);
    void readFlags();
    static constexpr unsigned char kLiked = 1, kWatched = 2, kResumed = 4;

    CategoryList m_categories;
    ContentList m_items;
    TitleFilter m_filter;                                 // item titles
    QHash<QString, std::vector<uint32_t>> m_byCategory;   // category id -> item rows, source order
    QHash<QString, qsizetype> m_categoryIndex;            // category id -> first index in m_categories
    QList<QString> m_foldedCategoryTitles;
    QHash<QString, uint32_t> m_rowOfId;                   // item id -> first row
    // Per item row, the slot of its category id (a search walks its hits'
    // categories without reaching into the records).
    std::vector<uint32_t> m_rowSlot;
    QStringList m_slotIds;                                // slot -> category id
    QHash<QString, uint32_t> m_slotOf;                    // category id -> slot
    // The whole item list in each sort order, built when first asked for.
    std::vector<uint32_t> m_inOrder[kContentOrderCount];
    bool m_inOrderReady[kContentOrderCount] = {};
    QHash<QString, CategoryPtr> m_unknown;                // stand-ins, kept so that they stay the same records
    // Per item row: bit 0 liked, bit 1 watched, bit 2 progress above 0.
    std::vector<unsigned char> m_flags;
    int m_likedCount = 0;
    int m_watchedCount = 0;
    int m_resumedCount = 0;
    quint64 m_flagsRevision = ~quint64(0);  // ContentModel::flagsRevision() when the flags were read
};

}  // namespace nv
