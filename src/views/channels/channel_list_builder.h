#pragma once
#include "models/category_model.h"
#include "models/channel_model.h"
#include "repositories/content/title_filter.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace nv {

// Order of the channels inside a category ("sort-channel-type").
enum class ChannelSort { Default, AZ, ZA };
ChannelSort channelSortFromText(const QString& text);
QString channelSortText(ChannelSort sort);

// The special categories at the head of every channel category list.
struct ChannelCategoryIds {
    static inline const QString RECENT = QStringLiteral("recent");
    static inline const QString ALL = QStringLiteral("all");
    static inline const QString FAVORITES = QStringLiteral("favorites");
    static bool isSpecial(QStringView id);
};

// Turns the catalogue's channel categories and channels into what the live
// screen lists: categories in the user's order without the hidden ones,
// narrowed by the search text, and the channels of the selected category in
// the chosen sort order.
//
// The catalogue is indexed once (folded names for the search, sort ranks,
// channels by category), so a rebuild per keystroke only touches the channels
// that match. The search itself narrows the previous result as the text grows.
// Not thread-safe; UI thread.
class ChannelListBuilder {
public:
    struct Settings {
        ChannelSort sort = ChannelSort::Default;
        QStringList hidden;      // "locked-channels": never listed
        QStringList savedOrder;  // "category-order-channel"
        QStringList recentIds;   // "watched-channels", most recent first
    };

    struct Result {
        CategoryList categories;  // as listed
        QList<int> counts;        // channels each listed category holds
        QStringList order;        // every catalogue category id in the user's order
        int selectedCategoryIndex = -1;
        ChannelList channels;     // of the selected category, as listed
    };

    // Indexes a new catalogue. Cheap to call again with the same lists.
    void setCatalogue(const CategoryList& categories, const ChannelList& channels);
    const CategoryList& catalogueCategories() const { return m_categories; }
    const ChannelList& catalogueChannels() const { return m_channels; }

    // selectedCategoryIndex is the content state's (-1 when none).
    Result build(const QString& search, int selectedCategoryIndex, const Settings& settings);

    // The category order after dragging `draggedId` onto the row of
    // `targetId`. Only the dragged id moves: it lands just after the target
    // when dragged downwards, just before it otherwise, so categories that
    // are hidden or filtered out by a search keep their places.
    static QStringList moveInOrder(const QStringList& order, const QString& draggedId, const QString& targetId,
                                   bool downwards);

    // Case-insensitive "contains" as the list uses it (case folding, every script).
    static bool containsFolded(QStringView haystack, QStringView foldedNeedle);

private:
    void sortChannels(std::vector<uint32_t>& rows, ChannelSort sort) const;
    int countFor(const CategoryModel& category, bool titleMatches, bool searching,
                 const std::vector<char>& matched) const;

    CategoryList m_categories;
    ChannelList m_channels;
    TitleFilter m_filter;                          // channel names
    std::vector<uint32_t> m_rank;                  // position of each channel in name order
    QHash<QString, std::vector<uint32_t>> m_byCategory;  // category id -> channel rows
    QHash<QString, qsizetype> m_categoryIndex;     // category id -> index in m_categories
    QList<QString> m_foldedCategoryTitles;
    QHash<QString, uint32_t> m_rowOfId;            // channel id -> row
};

}  // namespace nv
