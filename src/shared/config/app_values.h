#pragma once
#include <QString>

namespace nv {

// Process-wide values. Each one is written by a single owner (see the comment
// beside it) and read directly by everybody else. UI thread only.
struct AppValues {
    QString appType;           // start-up
    QString storagePath;       // start-up: per-user data dir + "/localData"
    QString apiUrl;            // .env API_URL, ends with "/"
    QString tmdbKey;           // .env TMDB_KEY, then the backend's value
    QString appVersion;        // .env APP_VERSION
    QString deviceId;          // device identity
    QString macAddress;        // backend session
    QString deviceKey;         // backend session
    QString latestVersion;     // backend session
    QString providerHost;      // playlist selection
    QString providerUsername;  // playlist selection (never logged)
    QString providerPassword;  // playlist selection (never logged)
    QString playerApiUrl;      // playlist selection
    qint64 providerTimeOffset = 0;  // seconds, playlist selection
    bool isM3uPlaylist = false;
    // start-up: a playlist file or address given on the command line, opened
    // as a playlist of this device (added when new) once the list is loaded.
    QString launchPlaylist;
    // TMDB hosts are settings so that tests can point them at the bundled server.
    QString tmdbApiUrl = QStringLiteral("https://api.themoviedb.org/3/");
    QString tmdbImageUrl = QStringLiteral("https://image.tmdb.org/t/p/");
};

AppValues& appValues();

struct AppConstants {
    static inline const QString USER_AGENT_DEFAULT = QStringLiteral("Nuvarro IPTV Player");
    static QString USER_AGENT;  // the active playlist's stream user agent
};

}  // namespace nv
