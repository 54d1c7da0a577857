#pragma once
#include "guide/guide_types.h"
#include "repositories/content/guide_sources.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace nv {
class ContentBloc;
class SettingsRepository;
class StorageRepository;
struct ContentState;
}

namespace nv::guide {

class GuideService;

// Keeps the active playlist's guide current. A playlist choice opens its
// guide database; each catalogue load imports the guide when the last
// successful import is older than the catalogue's update period (every load
// when the period is 0), or at once after Reload and "refresh guide now";
// the global guide offset follows its setting. UI thread.
class GuideRefresher : public QObject {
    Q_OBJECT
public:
    GuideRefresher(GuideService& service, SettingsRepository* settings, QObject* parent = nullptr);

    void selectPlaylist(const QString& directory, const QString& playlistId);
    // Follows the catalogue: each load of the active playlist (its data store
    // names it) opens that playlist's guide and imports when it is due. The
    // M3U header's guide sources come from the stored playlist text, the
    // provider's and the user's from the playlist's settings.
    void follow(ContentBloc* bloc, StorageRepository* storage);
    // The catalogue of the selected playlist is loaded.
    void catalogueLoaded(const PlaylistGuideInput& input);
    // The next catalogue load imports whatever the age of the guide (Reload).
    void forceNextRefresh() { m_force = true; }
    // Imports now: the catalogue followed, with the playlist's sources as
    // they are now (the user may have changed them since the load); without
    // one, the last catalogue's input.
    void refreshNow();
    // The active playlist's guide sources as the next import takes them
    // (the M3U header's, the provider's, the user's), enabled or not.
    QList<GuideSource> currentSources() const;
    // Whether the guide is older than the update period at `now`.
    bool isStale(qint64 now);
    void setClock(std::function<qint64()> now) { m_clock = std::move(now); }

private:
    void onCatalogue(const ContentState& state);
    std::optional<PlaylistGuideInput> inputFor(const ContentState& state) const;
    QPointer<ContentBloc> m_bloc;
    qint64 now() const;
    StorageRepository* m_storage = nullptr;  // lives as long as the process
    QString m_storeName;
    GuideService& m_service;
    QPointer<SettingsRepository> m_settings;
    std::optional<PlaylistGuideInput> m_input;
    std::function<qint64()> m_clock;
    bool m_force = false;
};

}  // namespace nv::guide
