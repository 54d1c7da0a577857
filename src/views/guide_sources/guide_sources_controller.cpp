/*
 * Shows the guide sources of a playlist as a list, joined with what the guide database recorded
 * about each, and writes the user's changes to the playlist's storage. reload() does the join: the
 * refresher supplies the sources, the guide service's database the match counts and errors.
 * Signals of the guide service keep the status text and the rows current while imports run. Adding
 * or switching a source only stores it; an import starts from here only through refreshNow().
 */
#include "guide_sources/guide_sources_controller.h"
#include "guide/guide_refresher.h"
#include "guide/guide_service.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/address_masking.h"
#include "shared/utils/logging.h"
#include "views/app/app_context.h"
#include <algorithm>

namespace nv {

namespace {

QString originName(GuideSource::Origin origin)
{
    switch (origin) {
    case GuideSource::Origin::Playlist: return QStringLiteral("playlist");
    case GuideSource::Origin::Provider: return QStringLiteral("provider");
    case GuideSource::Origin::User: return QStringLiteral("user");
    }
    // Reached only for a value outside the enumerators; without a default case, compilers can warn
    // when a new origin is not handled.
    return {};
}

}  // namespace

GuideSourcesController::GuideSourcesController(QObject* parent) : QAbstractListModel(parent) {}

guide::GuideService* GuideSourcesController::service() const
{
    return m_context ? m_context->services().guide : nullptr;
}

guide::GuideRefresher* GuideSourcesController::refresher() const
{
    return m_context ? m_context->services().guideRefresher : nullptr;
}

void GuideSourcesController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    // Must run before m_context changes, because service() looks the service up through it;
    // afterwards the old service could no longer be reached to disconnect it.
    if (guide::GuideService* s = service())
        disconnect(s, nullptr, this, nullptr);
    m_context = context;
    if (guide::GuideService* s = service()) {
        connect(s, &guide::GuideService::importStarted, this, &GuideSourcesController::statusChanged);
        // reload() emits statusChanged itself, so the end of an import updates the status as well
        // as the rows.
        connect(s, &guide::GuideService::importFinished, this, [this] { reload(); });
    }
    emit contextChanged();
    reload();
}

void GuideSourcesController::reload()
{
    QList<GuideSource> sources;
    if (guide::GuideRefresher* r = refresher())
        sources = r->currentSources();
    QHash<QString, guide::SourceInfo> last;
    if (guide::GuideService* s = service())
        for (const guide::SourceInfo& info : s->database().sources())
            last.insert(info.url, info);
    // Compared while m_sources still holds the old rows.
    const bool countChanges = sources.size() != m_sources.size();
    beginResetModel();
    m_sources.clear();
    for (const GuideSource& source : sources) {
        Row row{source};
        // The guide file names its sources with their credentials hidden.
        const auto it = last.constFind(redactUrl(source.url));
        // A source the database does not know keeps matched at -1 and an empty error, which
        // DetailRole turns into an empty text.
        if (it != last.cend()) {
            row.matched = it->matched;
            // Masked once here, so ErrorRole and DetailRole can pass the text on as it is.
            row.error = maskPasswords(it->error);
        }
        m_sources.append(row);
    }
    endResetModel();
    if (countChanges)
        emit countChanged();
    // With an empty list count() - 1 is -1, and std::clamp needs a lower bound no greater than the
    // upper one; the inner max makes the range 0 to 0. If five rows shrink to three, a highlight
    // on row 4 moves to row 2.
    m_highlighted = std::clamp(m_highlighted, 0, std::max(0, count() - 1));
    emit highlightedChanged();
    emit statusChanged();
}

void GuideSourcesController::setHighlighted(int row)
{
    row = std::clamp(row, 0, std::max(0, count() - 1));
    if (row == m_highlighted)
        return;
    m_highlighted = row;
    emit highlightedChanged();
}

void GuideSourcesController::moveHighlight(int delta) { setHighlighted(m_highlighted + delta); }

bool GuideSourcesController::importing() const
{
    const guide::GuideService* s = service();
    return s && s->isImporting();
}

QString GuideSourcesController::status() const
{
    guide::GuideService* s = service();
    if (!s)
        return qtTrId("guide_never_imported");
    // The order of the checks matters: a running import hides the previous result, and a failure
    // of this session is told even when an older guide is stored.
    if (s->isImporting())
        return qtTrId("guide_import_running");
    const guide::ImportResult& r = s->lastResult();
    // A result that is neither ok nor carries an error falls through to the stored guide.
    if (!r.ok && !r.error.isEmpty())
        return qtTrId("guide_import_failed").arg(maskPasswords(r.error));  // a transfer error may quote the address
    if (s->database().generation() == 0)
        return qtTrId("guide_never_imported");
    qint64 matched = r.ok ? r.matchedChannels : 0;
    // Takes the largest figure of one source, not the sum: sources with 120 and 80 matches give
    // 120.
    if (!r.ok)  // nothing imported in this session: the stored guide's figures
        for (const guide::SourceInfo& info : s->database().sources())
            matched = std::max(matched, info.matched);
    return qtTrId("guide_source_matched").arg(matched);
}

void GuideSourcesController::setAddError(const QString& text)
{
    if (text == m_addError)
        return;
    m_addError = text;
    emit addErrorChanged();
}

bool GuideSourcesController::addSource(const QString& address)
{
    StorageRepository* storage = m_context ? m_context->storage() : nullptr;
    const QString url = address.trimmed();
    if (!storage || !guide_sources::isUsable(url)) {
        setAddError(qtTrId("guide_source_hint"));
        return false;
    }
    // An address listed already is turned on instead of listed twice.
    for (int row = 0; row < count(); ++row) {
        // An exact comparison after trimming, so two spellings of one address count as two
        // sources.
        if (m_sources.at(row).source.url == url) {
            setSourceEnabled(row, true);
            setHighlighted(row);
            setAddError(QString());
            return true;
        }
    }
    QList<UserGuideSource> user = guide_sources::loadUserSources(*storage);
    user.append({url, true});
    guide_sources::saveUserSources(*storage, user);
    setAddError(QString());
    // The new row has to exist before it can be highlighted; without the reload, count() - 1 would
    // still be the previous last row.
    reload();
    setHighlighted(count() - 1);
    return true;
}

// Updates the one row in place instead of reloading, so the highlight and the figures of the last
// import stay as they are.
void GuideSourcesController::setSourceEnabled(int row, bool enabled)
{
    StorageRepository* storage = m_context ? m_context->storage() : nullptr;
    if (!storage || row < 0 || row >= count())
        return;
    const QString url = m_sources.at(row).source.url;
    QList<UserGuideSource> user = guide_sources::loadUserSources(*storage);
    bool found = false;
    // Goes through the whole list without stopping at the first hit, so repeated entries for one
    // address cannot end up with different states.
    for (UserGuideSource& entry : user) {
        if (entry.url == url) {
            entry.enabled = enabled;
            found = true;
        }
    }
    // The playlist's and provider's own addresses are turned off by an entry
    // of the user's naming them.
    if (!found)
        user.append({url, enabled});
    guide_sources::saveUserSources(*storage, user);
    m_sources[row].source.enabled = enabled;
    emit dataChanged(index(row), index(row), {EnabledRole});
}

void GuideSourcesController::toggle(int row)
{
    // Checked here as well as in setSourceEnabled(), because at(row) is evaluated before that
    // call.
    if (row >= 0 && row < count())
        setSourceEnabled(row, !m_sources.at(row).source.enabled);
}

void GuideSourcesController::refreshNow()
{
    if (guide::GuideRefresher* r = refresher())
        r->refreshNow();
    // Makes bound views read importing and status again after the request.
    emit statusChanged();
}

int GuideSourcesController::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant GuideSourcesController::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_sources.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // The row keeps the full address, which addSource() and setSourceEnabled() need for their
    // comparisons.
    case AddressRole: return maskPasswords(row.source.url);
    case OriginRole: return originName(row.source.origin);
    case EnabledRole: return row.source.enabled;
    case MatchedRole: return row.matched;
    case ErrorRole: return row.error;
    case DetailRole:
        if (!row.error.isEmpty())
            return qtTrId("guide_import_failed").arg(row.error);
        // 0 is a real result and is shown as such; only -1 leaves the text empty.
        return row.matched >= 0 ? qtTrId("guide_source_matched").arg(row.matched) : QString();
    default: return {};
    }
}

QHash<int, QByteArray> GuideSourcesController::roleNames() const
{
    return {{AddressRole, "address"}, {OriginRole, "origin"}, {EnabledRole, "sourceEnabled"},
            {MatchedRole, "matched"}, {ErrorRole, "error"},   {DetailRole, "detail"}};
}

}  // namespace nv
