#pragma once
#include "models/category_model.h"
#include "models/content_model.h"
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace nv {

// The list models of the movies and series browser. The category list
// refreshes its counts when the same categories come again, rebinds the
// entries it keeps when it narrows (a search letter) and resets when it
// grows. The poster grid rebinds the rows it keeps to their new records
// and inserts or removes only the difference in length, so that a new
// category, sort order or search letter redraws the tiles on screen instead
// of building them all again, and a like keeps the grid where it is scrolled.

class ContentCategoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, CountRole, AdultRole, MovableRole };

    // Entries from this position on can be dragged; the special ones before never move.
    static constexpr int FIRST_MOVABLE = 3;

    using QAbstractListModel::QAbstractListModel;
    void setCategories(const CategoryList& categories, const QList<int>& counts);
    const CategoryList& categories() const { return m_categories; }
    CategoryPtr at(int row) const { return row >= 0 && row < m_categories.size() ? m_categories[row] : nullptr; }
    int count() const { return int(m_categories.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    CategoryList m_categories;
    QList<int> m_counts;
};

// The poster grid: rows of the catalogue's item list, read on demand.
class ContentGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        IconRole,
        RatingTextRole,   // the rating with one decimal, "0.0" when unreadable
        LikedRole,
        WatchedRole,
        ProgressRole,
        ProgressFilledRole,  // the progress bar's parts: progress x 10 and
        ProgressEmptyRole,   // (1 - progress) x 10, each cut to a whole number
    };

    using QAbstractListModel::QAbstractListModel;
    void setRows(const ContentList& catalogue, std::vector<uint32_t> rows);
    ContentPtr at(int row) const;
    int count() const { return int(m_rows.size()); }
    // The listed records (tests, the CLI-like views).
    ContentList items() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The badge's rating text: one decimal, "0.0" when not a number.
    static QString ratingText(Text rating);

signals:
    void countChanged();

private:
    ContentList m_catalogue;
    std::vector<uint32_t> m_rows;
};

}  // namespace nv
