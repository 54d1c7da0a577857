/*
 * Decides when the active playlist's guide is imported and hands the import to GuideService. A
 * loaded catalogue arriving through follow() selects the database named after its data store; if
 * that guide is stale or a refresh was forced, the state becomes a PlaylistGuideInput and goes to
 * the service. The database has to be opened before staleness is asked, because the age is read
 * from it. refreshNow() skips the age test and falls back on the input kept in m_input when no
 * loaded catalogue is at hand.
 */
#include "guide/guide_refresher.h"
#include "guide/guide_database.h"
#include "guide/guide_service.h"
#include "blocs/content/content_bloc.h"
#include "guide/playlist_input.h"
#include "repositories/content/guide_sources.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include <QDateTime>

namespace nv::guide {

GuideRefresher::GuideRefresher(GuideService& service, SettingsRepository* settings, QObject* parent)
    : QObject(parent), m_service(service), m_settings(settings)
{
    auto applyOffset = [this] {
        if (m_settings)
            m_service.setGlobalOffsetSeconds(qint64(m_settings->guideOffsetMinutes()) * 60);
    };
    // The signal reports later changes only, so the present value is applied once here. Minutes
    // become seconds: 90 gives 5400.
    applyOffset();
    if (settings)
        connect(settings, &SettingsRepository::guideOffsetMinutesChanged, this, applyOffset);
}

qint64 GuideRefresher::now() const { return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch(); }

void GuideRefresher::follow(ContentBloc* bloc, StorageRepository* storage)
{
    m_storage = storage;
    m_bloc = bloc;
    if (!bloc || !storage)
        return;
    connect(bloc, &ContentBloc::stateChanged, this, [this](const ContentState& s) { onCatalogue(s); });
}

void GuideRefresher::onCatalogue(const ContentState& state)
{
    if (state.status != ContentProcessStatus::LOADED || !m_storage)
        return;
    const QString store = m_storage->currentDataStoreName();
    const QString directory = appValues().storagePath;
    if (store.isEmpty() || directory.isEmpty())
        return;
    // Repeated loads of the same store keep the open database. On a change the kept input is
    // dropped too, as it describes the previous playlist's channels.
    if (store != m_storeName) {
        m_storeName = store;
        m_input.reset();
        m_service.openDatabase(directory + QLatin1Char('/') + store.toLower() + QStringLiteral(".guide.sqlite"));
    }
    // The input copies every channel's guide keys (tens of thousands of
    // texts): it is made only when this load imports. Otherwise refreshNow()
    // reads the catalogue itself when asked.
    if (!m_force && !isStale(now()))
        return;
    if (std::optional<PlaylistGuideInput> input = inputFor(state))
        catalogueLoaded(*input);
}

namespace {
// The M3U header's guide sources and shift, from the stored playlist text.
void readHeader(const StorageRepository& storage, QStringList& header, std::optional<double>& shift)
{
    // Only the header line matters here: parse what precedes the first entry.
    const QByteArray text = storage.getStringDataUtf8(QStringLiteral("saved-m3u-data"));
    // With no entry marker the index is -1 and the whole text is parsed; with the marker at byte
    // 300 only the first 300 bytes are.
    const qsizetype entry = text.indexOf("#EXTINF:");
    const CatalogueLists head = parseM3uText(entry < 0 ? text : text.left(entry));
    header = head.guideSources;
    shift = head.guideShiftHours;
}
}  // namespace

QList<GuideSource> GuideRefresher::currentSources() const
{
    if (!m_storage)
        return {};
    QStringList header;
    std::optional<double> shift;
    const bool m3u = appValues().isM3uPlaylist;
    if (m3u)
        readHeader(*m_storage, header, shift);
    return guide_sources::activePlaylistGuideSources(*m_storage, header, !m3u);
}

std::optional<PlaylistGuideInput> GuideRefresher::inputFor(const ContentState& state) const
{
    if (!m_storage)
        return std::nullopt;
    QStringList header;
    std::optional<double> shift;
    const bool m3u = appValues().isM3uPlaylist;
    if (m3u)
        readHeader(*m_storage, header, shift);
    const QList<GuideSource> sources = guide_sources::activePlaylistGuideSources(*m_storage, header, !m3u);
    PlaylistGuideInput input = guideInputFor(state.channels, sources, shift);
    // With no source to read or no channel to match there is no input, and the callers then start
    // no import.
    if (input.sources.isEmpty() || input.channels.isEmpty())
        return std::nullopt;
    return input;
}

void GuideRefresher::selectPlaylist(const QString& directory, const QString& playlistId)
{
    m_input.reset();
    m_service.openDatabase(GuideDatabase::pathFor(directory, playlistId));
}

bool GuideRefresher::isStale(qint64 at)
{
    // Without settings the period is one day. A period of zero or less, or generation 0, is stale
    // at once. With 2 days the guide is due once 172800 seconds have passed since its import, that
    // second included.
    const int days = m_settings ? m_settings->contentUpdatePeriod() : 1;
    if (days <= 0 || m_service.database().generation() == 0)
        return true;
    return at - m_service.database().importedAt() >= qint64(days) * 86400;
}

void GuideRefresher::catalogueLoaded(const PlaylistGuideInput& input)
{
    m_input = input;
    // The force flag is used up by the import it causes. If a forced load yields no input, this
    // method is not reached and the flag waits for the next load.
    if (m_force || isStale(now())) {
        m_force = false;
        m_service.refresh(input);
    }
}

void GuideRefresher::refreshNow()
{
    if (m_bloc && m_bloc->state().status == ContentProcessStatus::LOADED) {
        if (std::optional<PlaylistGuideInput> input = inputFor(m_bloc->state())) {
            m_input = std::move(input);
            m_service.refresh(*m_input);
        }
        // A loaded catalogue without usable input ends here, so an older m_input is not imported
        // in its place.
        return;
    }
    if (m_input)
        m_service.refresh(*m_input);
}

}  // namespace nv::guide
