/*
 * Checks addresses and hands them to the desktop through QDesktopServices, and puts text on the
 * clipboard. The link openers build a QUrl and end in open(), which tests the scheme before
 * anything is launched. openFolder() goes its own way, because a local path would fail that web
 * test.
 */
#include "shared/platform/desktop_links.h"
#include "shared/utils/logging.h"
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrlQuery>

namespace nv {

DesktopLinks::DesktopLinks(Addresses addresses, QObject* parent) : QObject(parent), m_addresses(std::move(addresses)) {}

bool DesktopLinks::isWebAddress(const QUrl& url)
{
    // Text without a scheme, such as "example", parses as a relative URL and is refused here.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

QUrl DesktopLinks::portalPlaylistsUrl() const
{
    // The texts are simply joined, so the portal address has to bring its own final "/".
    return QUrl(m_addresses.portal + QStringLiteral("playlists/"));
}

QUrl DesktopLinks::youtubeVideoUrl(const QString& videoId) const
{
    QUrl url(m_addresses.youtubeWatch);
    QUrlQuery query(url);
    // addQueryItem() appends and does not replace, so a "v" already in the watch address has to go
    // first.
    query.removeAllQueryItems(QStringLiteral("v"));
    // Encoded here, so that an id cannot add query items of its own.
    query.addQueryItem(QStringLiteral("v"), QString::fromLatin1(QUrl::toPercentEncoding(videoId)));
    url.setQuery(query);
    return url;
}

bool DesktopLinks::open(const QUrl& url, bool storeLink)
{
    // appstream passes only with storeLink, which openStorePage() alone sets; an address given to
    // openUrl() cannot reach the store this way.
    const bool store = storeLink && url.isValid() && url.scheme().toLower() == QLatin1String("appstream");
    if (!store && !isWebAddress(url)) {
        qCWarning(lcApp) << "not opening an address with scheme" << url.scheme();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool DesktopLinks::openFolder(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isAbsolute() || !info.isDir()) {
        qCWarning(lcApp) << "not showing" << path << "- not a folder";
        return false;
    }
    // Symbolic links are resolved, so the file manager gets the real folder.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.canonicalFilePath()));
}

bool DesktopLinks::openUrl(const QString& address)
{
    return open(QUrl(address), false);
}

bool DesktopLinks::openYoutubeVideo(const QString& videoId)
{
    if (videoId.trimmed().isEmpty())
        return false;
    return open(youtubeVideoUrl(videoId.trimmed()), false);
}

bool DesktopLinks::openPortalPlaylists()
{
    return open(portalPlaylistsUrl(), false);
}

bool DesktopLinks::openStorePage()
{
    return open(QUrl(m_addresses.store), true);
}

void DesktopLinks::copyText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

}  // namespace nv
