/*
 * Publishes the current media session on the session bus and passes the desktop's commands back to
 * it. setSession() follows the session's signals, publish() registers the object and takes a bus
 * name, and announce() sends the properties that differ from the last ones sent. The two adaptors
 * are the D-Bus face: they read through the publisher's session pointer on each call and fall back
 * to neutral answers when it is null. Without Qt D-Bus the factory returns null.
 */
#include "shared/platform/media_sessions.h"
#ifdef NV_HAVE_QTDBUS
#include "shared/platform/linux/media_publisher_mpris.h"
#include "shared/utils/logging.h"
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace nv::platform {

namespace {
// Clients match change signals by this name, so it must equal the D-Bus Interface class info of
// MprisPlayerAdaptor.
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
}  // namespace

std::unique_ptr<MediaSessions::Publisher> createMediaPublisher()
{
    return std::make_unique<MprisPublisher>();
}

MprisPublisher::MprisPublisher()
{
    // Not leaked: each adaptor makes the publisher its parent, which deletes it, and
    // ExportAdaptors in publish() exports the adaptors attached this way.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
}

MprisPublisher::~MprisPublisher() { withdraw(); }

void MprisPublisher::setSession(MediaSession* session)
{
    // Setting the same session again would otherwise connect its signals twice.
    if (session == m_session)
        return;
    // A session that is no longer current must not trigger announcements about the new one.
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (!m_session) {
        withdraw();
        return;
    }
    connect(m_session, &MediaSession::infoChanged, this, &MprisPublisher::announce);
    connect(m_session, &MediaSession::stateChanged, this, &MprisPublisher::announce);
    connect(m_session, &MediaSession::volumeChanged, this, &MprisPublisher::announce);
    // The order matters, because announce() returns at once while no bus name is held. When one
    // session replaces another, publish() finds the name already taken and announce() sends just
    // the differences between the two.
    publish();
    announce();
}

void MprisPublisher::publish()
{
    // A held name doubles as the mark of being published, so repeated calls end here.
    if (!m_serviceName.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcPlayer) << "no session bus: the desktop's media controls are not offered";
        return;
    }
    // The object is registered before the name is taken, so a client that sees the name appear
    // finds the object behind it. If taking the name fails, m_registered stays true and the next
    // attempt skips this step.
    if (!m_registered) {
        m_registered = bus.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportAdaptors);
        if (!m_registered) {
            qCWarning(lcPlayer) << "cannot register the media controls object:" << bus.lastError().message();
            return;
        }
    }
    // A second copy of the program takes its own name, as MPRIS2 prescribes.
    QString name = QString::fromLatin1(kServiceBase);
    if (!bus.registerService(name)) {
        // With process id 4242 the name ends in ".instance4242", which keeps it distinct from the
        // first copy's name.
        name += QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
        if (!bus.registerService(name)) {
            qCWarning(lcPlayer) << "cannot take a media controls name:" << bus.lastError().message();
            return;
        }
    }
    m_serviceName = name;
    // Forgetting what was sent makes the next announce() send the full set of properties under the
    // new name.
    m_sentPlayer.clear();
}

// Undoes publish(). The name and the object have separate marks, so this also cleans up after a
// publish() that got only as far as the object, and a second call releases nothing.
void MprisPublisher::withdraw()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!m_serviceName.isEmpty())
        bus.unregisterService(m_serviceName);
    m_serviceName.clear();
    if (m_registered)
        bus.unregisterObject(QString::fromLatin1(kObjectPath));
    m_registered = false;
    m_sentPlayer.clear();
}

QString MprisPublisher::playbackStatus() const
{
    if (!m_session)
        return QStringLiteral("Stopped");
    switch (m_session->state()) {
    case MediaSession::State::Playing:
        return QStringLiteral("Playing");
    case MediaSession::State::Paused:
        return QStringLiteral("Paused");
    case MediaSession::State::Stopped:
        break;
    }
    // Reached for Stopped, and for any state value the switch does not list.
    return QStringLiteral("Stopped");
}

QVariantMap MprisPublisher::metadata() const
{
    QVariantMap map;
    // Without a session the map is empty and lacks even the track id.
    if (!m_session)
        return map;
    const MediaSession::Info& info = m_session->info();
    // The track id changes with the item, so clients refresh what they show.
    map.insert(QStringLiteral("mpris:trackid"),
               QVariant::fromValue(QDBusObjectPath(
                   QStringLiteral("/org/nuvarro/IPTVPlayer/item/%1").arg(m_session->itemSerial()))));
    if (!info.title.isEmpty())
        map.insert(QStringLiteral("xesam:title"), info.title);
    if (info.artUrl.isValid() && !info.artUrl.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), info.artUrl.toString());
    // A length of 0 or less is left out, so clients see no length instead of a zero one. The value
    // is in microseconds, the unit MPRIS uses, and goes out as a 64-bit integer.
    if (m_session->lengthUs() > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(m_session->lengthUs()));
    return map;
}

void MprisPublisher::announce()
{
    if (m_serviceName.isEmpty() || !m_session)
        return;
    // A full snapshot is built each time, whichever signal led here. The keys must match the
    // property names declared in MprisPlayerAdaptor.
    const QVariantMap now{
        {QStringLiteral("PlaybackStatus"), playbackStatus()},
        {QStringLiteral("Metadata"), metadata()},
        {QStringLiteral("CanGoNext"), m_session->info().canGoNext},
        {QStringLiteral("CanGoPrevious"), m_session->info().canGoPrevious},
        {QStringLiteral("CanPlay"), m_session->canPlay()},
        {QStringLiteral("CanPause"), m_session->canPause()},
        {QStringLiteral("Volume"), m_session->volume()},
        {QStringLiteral("Rate"), m_session->rate()},
    };
    QVariantMap changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // A key not sent before yields an invalid QVariant, which differs from the real value, so
        // after m_sentPlayer is cleared all entries count as changed. If only the volume moves
        // from 0.5 to 0.7, the signal carries Volume alone.
        if (m_sentPlayer.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    }
    m_sentPlayer = now;
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kObjectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The empty list names the properties that changed without a value; there are none, since the
    // new values travel in the signal.
    signal << kPlayerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

// --- adaptors ---------------------------------------------------------------------

double MprisPlayerAdaptor::rate() const
{
    const MediaSession* session = m_publisher->session();
    return session ? session->rate() : 1.0;
}

// The publisher is also the QObject parent, so the plain back pointer lasts as long as the adaptor
// needs it.
MprisRootAdaptor::MprisRootAdaptor(MprisPublisher* publisher)
    : QDBusAbstractAdaptor(publisher), m_publisher(publisher)
{
}

// The names the desktop shows and the launcher entry it finds the icon in,
// whatever the process was called.
QString MprisRootAdaptor::identity() const { return QStringLiteral("Nuvarro IPTV Player"); }

QString MprisRootAdaptor::desktopEntry() const { return QStringLiteral("nuvarro-iptv-player"); }

void MprisRootAdaptor::Raise()
{
    if (MediaSession* s = m_publisher->session())
        s->raise();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisPublisher* publisher)
    : QDBusAbstractAdaptor(publisher), m_publisher(publisher)
{
}

// Read from the session at each request, in microseconds, since announce() does not include it.
qlonglong MprisPlayerAdaptor::position() const
{
    MediaSession* s = m_publisher->session();
    return s ? s->positionUs() : 0;
}

double MprisPlayerAdaptor::volume() const
{
    MediaSession* s = m_publisher->session();
    return s ? s->volume() : 1.0;
}

// Only passes the wish on. Clients hear of a new volume when the session emits volumeChanged and
// announce() runs.
void MprisPlayerAdaptor::setVolume(double volume)
{
    if (MediaSession* s = m_publisher->session())
        s->requestVolume(volume);
}

// The pointer is tested first, so without a session the answer is false; the three getters below
// work the same way.
bool MprisPlayerAdaptor::canGoNext() const
{
    MediaSession* s = m_publisher->session();
    return s && s->info().canGoNext;
}

bool MprisPlayerAdaptor::canGoPrevious() const
{
    MediaSession* s = m_publisher->session();
    return s && s->info().canGoPrevious;
}

bool MprisPlayerAdaptor::canPlay() const
{
    MediaSession* s = m_publisher->session();
    return s && s->canPlay();
}

bool MprisPlayerAdaptor::canPause() const
{
    MediaSession* s = m_publisher->session();
    return s && s->canPause();
}

// As with the commands below, a call that arrives without a session does nothing, and the D-Bus
// caller gets no error.
void MprisPlayerAdaptor::Next()
{
    if (MediaSession* s = m_publisher->session())
        s->next();
}

void MprisPlayerAdaptor::Previous()
{
    if (MediaSession* s = m_publisher->session())
        s->previous();
}

void MprisPlayerAdaptor::Pause()
{
    if (MediaSession* s = m_publisher->session())
        s->pause();
}

void MprisPlayerAdaptor::PlayPause()
{
    if (MediaSession* s = m_publisher->session())
        s->playPause();
}

void MprisPlayerAdaptor::Stop()
{
    if (MediaSession* s = m_publisher->session())
        s->stop();
}

void MprisPlayerAdaptor::Play()
{
    if (MediaSession* s = m_publisher->session())
        s->play();
}

}  // namespace nv::platform

#else

namespace nv::platform {

// Built without Qt D-Bus: no desktop media controls.
std::unique_ptr<MediaSessions::Publisher> createMediaPublisher() { return nullptr; }

}  // namespace nv::platform

#endif
