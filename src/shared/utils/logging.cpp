/*
 * Defines the program's logging categories and two text filters that blank out credentials in an
 * address. Each filter runs four pattern replacements, one after another, on a copy: query values,
 * user info, stream path, playlist path. redactUrl hides user names along with passwords, while
 * maskPasswords leaves the user names readable.
 */
#include "shared/utils/logging.h"
#include "shared/utils/address_masking.h"
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcStore, "nuvarro.store")
Q_LOGGING_CATEGORY(lcNet, "nuvarro.net")
Q_LOGGING_CATEGORY(lcPlaylist, "nuvarro.playlist")
Q_LOGGING_CATEGORY(lcContent, "nuvarro.content")
Q_LOGGING_CATEGORY(lcPlayer, "nuvarro.player")
Q_LOGGING_CATEGORY(lcUi, "nuvarro.ui")
Q_LOGGING_CATEGORY(lcApp, "nuvarro.app")
Q_LOGGING_CATEGORY(lcRecording, "nuvarro.recording")

namespace nv {

QString redactUrl(const QString& url)
{
    // The value stops at "&", "#" or white space, so later parameters survive:
    // "?username=bob&type=m3u" becomes "?username=***&type=m3u".
    static const QRegularExpression query(
        QStringLiteral("([?&](?:username|password|api_key|apikey|token|key)=)[^&#\\s]*"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression userInfo(QStringLiteral("(://)[^/@\\s]+@"));
    static const QRegularExpression streamPath(
        QStringLiteral("(/(?:live|movie|series|timeshift)/)[^/]+/[^/]+/"));
    static const QRegularExpression playlistPath(QStringLiteral("(/playlist/)[^/?#]+/[^/?#]+"));
    QString out = url;
    out.replace(query, QStringLiteral("\\1***"));
    out.replace(userInfo, QStringLiteral("\\1***@"));
    out.replace(streamPath, QStringLiteral("\\1***/***/"));
    out.replace(playlistPath, QStringLiteral("\\1***/***"));
    return out;
}

QString maskPasswords(const QString& url)
{
    static const QRegularExpression query(
        QStringLiteral("([?&](?:password|api_key|apikey|token|key)=)[^&#\\s]*"),
        QRegularExpression::CaseInsensitiveOption);
    // The user name falls inside the captured group and so survives: "://bob:pw@host" becomes
    // "://bob:***@host".
    static const QRegularExpression userInfo(QStringLiteral("(://[^/:@\\s]*):[^/@\\s]*@"));
    static const QRegularExpression streamPath(
        QStringLiteral("(/(?:live|movie|series|timeshift)/[^/]+/)[^/]+/"));
    static const QRegularExpression playlistPath(QStringLiteral("(/playlist/[^/?#]+/)[^/?#]+"));
    QString out = url;
    out.replace(query, QStringLiteral("\\1***"));
    out.replace(userInfo, QStringLiteral("\\1:***@"));
    out.replace(streamPath, QStringLiteral("\\1***/"));
    out.replace(playlistPath, QStringLiteral("\\1***"));
    return out;
}

}  // namespace nv
