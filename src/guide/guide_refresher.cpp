#include "guide/guide_refresher.h"
#include "guide/guide_database.h"
#include "guide/guide_service.h"
#include "repositories/settings/settings_repository.h"
#include <QDateTime>

namespace nv::guide {

GuideRefresher::GuideRefresher(GuideService& service, SettingsRepository* settings, QObject* parent)
    : QObject(parent), m_service(service), m_settings(settings)
{
    auto applyOffset = [this] {
        if (m_settings)
            m_service.setGlobalOffsetSeconds(qint64(m_settings->guideOffsetMinutes()) * 60);
    };
    applyOffset();
    if (settings)
        connect(settings, &SettingsRepository::guideOffsetMinutesChanged, this, applyOffset);
}

qint64 GuideRefresher::now() const { return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch(); }

void GuideRefresher::selectPlaylist(const QString& directory, const QString& playlistId)
{
    m_input.reset();
    m_service.openDatabase(GuideDatabase::pathFor(directory, playlistId));
}

bool GuideRefresher::isStale(qint64 at)
{
    const int days = m_settings ? m_settings->contentUpdatePeriod() : 1;
    if (days <= 0 || m_service.database().generation() == 0)
        return true;
    return at - m_service.database().importedAt() >= qint64(days) * 86400;
}

void GuideRefresher::catalogueLoaded(const PlaylistGuideInput& input)
{
    m_input = input;
    if (m_force || isStale(now())) {
        m_force = false;
        m_service.refresh(input);
    }
}

void GuideRefresher::refreshNow()
{
    if (m_input)
        m_service.refresh(*m_input);
}

}  // namespace nv::guide
