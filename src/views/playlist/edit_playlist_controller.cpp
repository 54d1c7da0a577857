/*
 * Checks a typed playlist name and address, then adds or edits the playlist through the
 * repository. submit() is the way in: it runs validate(), turns the address into its stored form
 * and starts send(), which waits for the answer without blocking the UI. m_sending spans that wait
 * and keeps a second submit out.
 */
#include "edit_playlist_controller.h"
#include "repositories/playlist/playlist_repository.h"
#include "shared/platform/desktop_links.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "repositories/content/m3u_parser.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace nv {

EditPlaylistController::EditPlaylistController(QObject* parent) : QObject(parent) {}

void EditPlaylistController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    emit contextChanged();
}

void EditPlaylistController::setPlaylistId(const QString& id)
{
    if (id == m_id)
        return;
    // An empty id makes send() add a playlist; any other id edits the one it names.
    m_id = id;
    emit contextChanged();
}

bool EditPlaylistController::isAcceptedAddress(const QString& typed)
{
    // Input recognised as a local file is judged as a file alone and never falls through to the
    // web address check. Only its first kM3uCheckBytes bytes are read, so a large playlist costs
    // no more than a small one.
    if (const QString file = localPlaylistFile(typed); !file.isEmpty()) {
        // A file of this computer only when it is a playlist: its start tells.
        QFile f(file);
        return QFileInfo(file).isFile() && f.open(QIODevice::ReadOnly) && looksLikeM3u(f.read(kM3uCheckBytes));
    }
    const QUrl url(typed, QUrl::StrictMode);
    return url.isValid() && DesktopLinks::isWebAddress(url);
}

// A local file is stored as a file URL, however it was typed; other input is only trimmed.
QString EditPlaylistController::storedAddress(const QString& typed)
{
    const QString file = localPlaylistFile(typed);
    return file.isEmpty() ? typed.trimmed() : QUrl::fromLocalFile(file).toString();
}

QString EditPlaylistController::addressOfFile(const QUrl& chosen)
{
    return chosen.isLocalFile() ? QUrl::fromLocalFile(QDir::cleanPath(chosen.toLocalFile())).toString() : QString();
}

bool EditPlaylistController::validate(const QString& typedName, const QString& typedUrl)
{
    m_nameValid = true;
    m_urlValid = true;
    const QString name = typedName.trimmed();
    const QString url = typedUrl.trimmed();
    if (name.isEmpty()) {
        m_nameValid = false;
        m_message = qtTrId("playlist_name_is_required");
    } else if (url.isEmpty()) {
        m_urlValid = false;
        m_message = qtTrId("m3u_is_required");
    }
    // Runs even when the name is missing, so both fields can be marked at once.
    if (!isAcceptedAddress(typedUrl)) {
        m_urlValid = false;
        // A missing name is the first thing to mend; its message stays.
        if (m_nameValid)
            m_message = url.isEmpty() ? qtTrId("m3u_is_required") : QStringLiteral("Invalid URL");
    }
    emit validityChanged();
    if (m_nameValid && m_urlValid)
        return true;
    Dialogs::instance()->showToast(m_message, 30, 400);
    return false;
}

void EditPlaylistController::submit(const QString& name, const QString& url)
{
    if (m_sending || !validate(name, url))
        return;
    send(name.trimmed(), storedAddress(url));
}

// Name and address are taken by value because the coroutine goes on after submit() has returned,
// when references to the caller's strings might dangle.
QCoro::Task<> EditPlaylistController::send(QString name, QString url)
{
    QPointer<EditPlaylistController> self(this);
    QPointer<AppContext> context = m_context;
    if (!context || !context->playlists())
        co_return;
    // Copied before the wait, so a setPlaylistId() in the meantime can't change which playlist is
    // edited or how the result is worded.
    const QString id = m_id;
    const QString action = id.isEmpty() ? QStringLiteral("add") : QStringLiteral("edit");
    m_sending = true;
    emit sendingChanged();
    const int progress = Dialogs::instance()->showProgressing();
    const bool ok = co_await context->playlists()->editPlaylist(context->app()->session(), id, name, url);
    // Closed before the check below, otherwise the progress dialog would stay open when the page
    // went away during the wait.
    Dialogs::instance()->close(progress);
    if (!self || !context)
        co_return;
    m_sending = false;
    emit sendingChanged();
    if (!ok) {
        Dialogs::instance()->showToast(QStringLiteral("Failed to ") + action + QStringLiteral("  playlist"));
        emit failed();
        co_return;
    }
    Dialogs::instance()->showToast(QStringLiteral("Success to ") + action + QStringLiteral(" playlist"));
    // While the demo playlist is in force, a playlist of the user's own
    // replaces it: the application starts again and selects it.
    const auto current = context->playlists()->getCurrentPlaylst(context->app()->session());
    const bool restart = current && current->isDemo;
    // Listeners hear of the save, and whether a restart follows, before the splash screen is
    // requested.
    emit saved(restart);
    if (restart)
        context->app()->showSplash();
}

}  // namespace nv
