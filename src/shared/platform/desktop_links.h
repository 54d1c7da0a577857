#pragma once
#include <QObject>
#include <QString>
#include <QUrl>

namespace nv {

// Hands addresses to the desktop: web pages to the system browser, the
// application's page to the system's application store, and texts to the
// clipboard. Only http and https addresses are opened (and appstream for the
// store page), so that an address from outside (a catalogue, a backend)
// cannot start another program through some other scheme.
//
// The three addresses it builds on are installation settings (defaults in the
// settings table, overridable by the environment file); start-up passes them
// in. UI thread only.
class DesktopLinks : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString portalUrl READ portalUrl CONSTANT)

public:
    struct Addresses {
        QString youtubeWatch;  // the watch page; the video id goes in its "v" query item
        QString portal;        // the maker's web portal, ending with "/"
        QString store;         // the application's page in the application store
    };

    explicit DesktopLinks(Addresses addresses, QObject* parent = nullptr);

    QString portalUrl() const { return m_addresses.portal; }
    // The portal's page for managing playlists: the portal address + "playlists/".
    QUrl portalPlaylistsUrl() const;
    // The watch page of a video: the watch address with "v" set to the id.
    QUrl youtubeVideoUrl(const QString& videoId) const;

    // A web address may be opened: http or https with a host.
    static bool isWebAddress(const QUrl& url);

    // Each opens in the system's program for it; false when the address is
    // refused or nothing could open it (callers ignore a failure).
    Q_INVOKABLE bool openUrl(const QString& address);
    Q_INVOKABLE bool openYoutubeVideo(const QString& videoId);
    Q_INVOKABLE bool openPortalPlaylists();
    Q_INVOKABLE bool openStorePage();
    Q_INVOKABLE void copyText(const QString& text);
    // Shows a folder of this computer in the file manager: the one use of
    // file: addresses, and only for a folder that exists (never a file,
    // which the desktop would open in some program).
    Q_INVOKABLE bool openFolder(const QString& path);

private:
    bool open(const QUrl& url, bool storeLink);

    Addresses m_addresses;
};

}  // namespace nv
