/*
 * Feeds a searchable picker of guide channels and stores the one picked as a manual mapping in the
 * guide database. Changing the context, the channel or the search text ends in reload(), which
 * reads the rows and the current mapping again. Model row 0 stands for automatic matching and has
 * no entry in m_rows, so model row n is m_rows[n - 1] throughout.
 */
#include "guide_sources/guide_channel_chooser.h"
#include "guide/guide_refresher.h"
#include "guide/guide_service.h"
#include "shared/utils/address_masking.h"
#include "views/app/app_context.h"
#include <algorithm>

namespace nv {

namespace {
constexpr int kMaxRows = 500;
}

GuideChannelChooser::GuideChannelChooser(QObject* parent) : QAbstractListModel(parent) {}

void GuideChannelChooser::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    emit contextChanged();
    reload();
}

void GuideChannelChooser::setChannelId(const QString& id)
{
    if (id == m_channelId)
        return;
    m_channelId = id;
    emit channelIdChanged();
    reload();
}

void GuideChannelChooser::setFilter(const QString& text)
{
    if (text == m_filter)
        return;
    m_filter = text;
    emit filterChanged();
    reload();
}

void GuideChannelChooser::reload()
{
    guide::GuideService* service = m_context ? m_context->services().guide : nullptr;
    // Taken before the reset, so that countChanged goes out only when the number of rows really
    // differs.
    const int before = count();
    beginResetModel();
    // Without a guide service the list is empty, which still leaves the automatic row.
    m_rows = service ? service->database().guideChannels(m_filter.trimmed(), kMaxRows) : QList<guide::GuideChannelInfo>{};
    m_mapping = service && !m_channelId.isEmpty() ? service->database().manualMappings().value(m_channelId)
                                                  : QPair<QString, QString>{};
    endResetModel();
    if (count() != before)
        emit countChanged();
    // Opened without a search: on the channel's own choice.
    m_highlighted = m_filter.isEmpty() ? chosenRow() : std::min(m_highlighted, count() - 1);
    // Sent on every reload, even when the number is the same, since another guide channel may now
    // sit in that row.
    emit highlightedChanged();
    emit chosenChanged();
}

int GuideChannelChooser::chosenRow() const
{
    if (m_mapping.second.isEmpty())
        return 0;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].sourceUrl == m_mapping.first && m_rows[i].xmltvId == m_mapping.second)
            return i + 1;
    // While a search is active, a mapping that is not among the results marks no row at all (-1).
    return m_filter.isEmpty() ? 0 : -1;
}

void GuideChannelChooser::setHighlighted(int row)
{
    // count() is at least 1 because of the automatic row, so the upper bound never falls below 0.
    row = std::clamp(row, 0, count() - 1);
    if (row == m_highlighted)
        return;
    m_highlighted = row;
    emit highlightedChanged();
}

void GuideChannelChooser::moveHighlight(int delta) { setHighlighted(m_highlighted + delta); }

bool GuideChannelChooser::choose(int row)
{
    guide::GuideService* service = m_context ? m_context->services().guide : nullptr;
    if (!service || m_channelId.isEmpty() || row < 0 || row >= count())
        return false;
    // Row 3, for example, stores m_rows[2]; row 0 removes the stored mapping instead.
    const bool stored = row == 0 ? service->database().clearManualMapping(m_channelId)
                                 : service->database().setManualMapping(m_channelId, m_rows[row - 1].sourceUrl,
                                                                        m_rows[row - 1].xmltvId);
    if (!stored)
        return false;
    // The local copy follows the database only after the write succeeded, so chosenRow() answers
    // correctly without a reload.
    m_mapping = row == 0 ? QPair<QString, QString>{}
                         : QPair<QString, QString>{m_rows[row - 1].sourceUrl, m_rows[row - 1].xmltvId};
    // The mark leaves one row and appears on another, so the whole range is announced, but for
    // this role alone.
    emit dataChanged(index(0), index(count() - 1), {ChosenRole});
    emit chosenChanged();
    // Mappings are applied by the import.
    if (guide::GuideRefresher* refresher = m_context->services().guideRefresher)
        refresher->refreshNow();
    return true;
}

int GuideChannelChooser::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant GuideChannelChooser::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    // Answered before the split below because it applies to the automatic row and the guide
    // channels alike.
    if (role == ChosenRole)
        return row == chosenRow();
    if (row == 0) {
        switch (role) {
        case Qt::DisplayRole:
        case NameRole: return qtTrId("guide_match_automatic");
        case AutomaticRole: return true;
        case XmltvIdRole:
        case SourceRole: return QString();
        default: return {};
        }
    }
    const guide::GuideChannelInfo& info = m_rows.at(row - 1);
    switch (role) {
    case Qt::DisplayRole:
    // A guide channel without display names is listed under its id.
    case NameRole: return info.displayNames.value(0, info.xmltvId);
    case XmltvIdRole: return info.xmltvId;
    // Masked for display only; choose() stores the address as it is in m_rows, which chosenRow()
    // compares against.
    case SourceRole: return maskPasswords(info.sourceUrl);
    case AutomaticRole: return false;
    default: return {};
    }
}

QHash<int, QByteArray> GuideChannelChooser::roleNames() const
{
    return {{NameRole, "name"}, {XmltvIdRole, "xmltvId"}, {SourceRole, "source"}, {ChosenRole, "chosen"},
            {AutomaticRole, "automatic"}};
}

}  // namespace nv
