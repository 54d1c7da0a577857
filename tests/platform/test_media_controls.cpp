// The platform's media controls on a private session bus: a session's
// handlers are what the desktop's requests run, and the bus entry follows
// the sessions (present while one is active, the one activated last shown).
#include "shared/platform/media_session.h"
#include "shared/platform/media_sessions.h"
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <memory>

using nv::platform::MediaSession;
using nv::platform::MediaSessions;

namespace {

// The well-known bus name whose presence on the bus is what published() reports.
const QString kService = QStringLiteral("org.mpris.MediaPlayer2.NuvarroIPTVPlayer");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Stands in for the desktop's side of PropertiesChanged. initTestCase connects it through the
// string-based SLOT form, so the slot's name and argument types have to match that text exactly.
// Each signal adds one map, in order of arrival, which lets a test clear the list and then wait
// for the next entry.
class PropertiesSeen : public QObject {
    Q_OBJECT
public:
    QList<QVariantMap> changes;
public slots:
    void changed(const QString& interface, const QVariantMap& properties, const QStringList&)
    {
        // The subscription matches on the path and the signal name only, so changes of other
        // interfaces on the same object arrive here too and are dropped.
        if (interface == kPlayer)
            changes.append(properties);
    }
};

}  // namespace

class TestMediaControls : public QObject {
    Q_OBJECT

private:
    // The private dbus-daemon. It has to run for as long as m_client and the sessions talk to the
    // bus.
    QProcess m_bus;
    // The desktop's end of the conversation. It is a pointer because the connection can only be
    // made once the daemon has printed its address.
    std::unique_ptr<QDBusConnection> m_client;
    PropertiesSeen m_seen;
    // What the handlers from recording() and the volume setter have logged, in call order, for
    // example "s.play".
    QStringList m_calls;

    // A blocking question, but one that the daemon answers from its own process, so this thread
    // may wait for it without turning the event loop.
    bool published() const { return m_client->interface()->isServiceRegistered(kService).value(); }

    // Sends a request to the media entry and waits for the answer. The entry lives in this same
    // process, so a blocking call would stop the event loop that has to produce the reply; the
    // call is asynchronous and qWaitFor keeps events running meanwhile.
    QDBusMessage call(const QString& interface, const QString& method, const QVariantList& args = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, interface, method);
        m.setArguments(args);
        // The call itself gives up after 20 s and the wait after 25 s, so an unanswered request
        // normally comes back as an error reply and not as the empty message.
        QDBusPendingCall pending = m_client->asyncCall(m, 20000);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 25000))
            return {};
        return pending.reply();
    }
    // Reads one player property through the standard Get method. The reply wraps the value in a
    // D-Bus variant, which is taken off here. A failed read gives an invalid QVariant, which
    // converts to an empty string, 0 or false.
    QVariant get(const QString& name)
    {
        const QDBusMessage reply = call(kProperties, QStringLiteral("Get"), {kPlayer, name});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        const QVariant v = qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
        // Qt hands over a nested map still marshalled as a QDBusArgument; toMap() on that would be
        // empty, so it is streamed out first. Metadata takes this way, plain strings, numbers and
        // booleans do not.
        if (v.canConvert<QDBusArgument>()) {
            QVariantMap map;
            qvariant_cast<QDBusArgument>(v) >> map;
            return map;
        }
        return v;
    }

    // Handlers that only log "who.what", so that a test can tell which session was asked for what.
    // The stop handler is left empty on purpose of the table below, where Stop is expected to end
    // up as "s.pause".
    MediaSession::Handlers recording(const QString& who)
    {
        // note("play") returns the handler itself. The inner lambda keeps the bare pointer, which
        // holds because it is only given string literals.
        auto note = [this, who](const char* what) {
            return [this, who, what] { m_calls << who + QLatin1Char('.') + QLatin1String(what); };
        };
        return {.play = note("play"), .pause = note("pause"), .stop = {}, .next = note("next"),
                .previous = note("previous"), .raise = note("raise")};
    }

private slots:
    void initTestCase()
    {
        // --nofork keeps the daemon as this child process, so that killing m_bus ends it, and
        // --print-address=1 writes the bus address to standard output, where it is read below.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(m_bus.waitForStarted(10000), "dbus-daemon is missing (package dbus)");
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        // Has to come before anything in this process opens the session bus: Qt reads the variable
        // when it first connects and keeps that connection from then on.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        // A named connection of its own makes the client a separate peer on the bus from whatever
        // uses the shared session connection.
        m_client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("desktop")));
        QVERIFY(m_client->isConnected());
        // The empty service name accepts any sender, so the subscription can be made before the
        // entry exists and goes on working when it leaves and comes back.
        QVERIFY(m_client->connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), &m_seen,
                                  SLOT(changed(QString, QVariantMap, QStringList))));
    }
    void cleanupTestCase()
    {
        // The last reference has to go before disconnectFromBus, because Qt closes a connection
        // only when no QDBusConnection refers to it any more.
        m_client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
        m_bus.kill();
        m_bus.waitForFinished(10000);
    }
    // Runs before each test function and before each row of a data table, so m_calls holds the
    // calls of one row only.
    void init()
    {
        m_calls.clear();
        m_seen.changes.clear();
    }

    // On the bus exactly while a session is active; the last activated one is shown.
    void busEntryFollowsTheSessions()
    {
        QVERIFY(!published());
        QObject live;
        MediaSession* a = MediaSession::attach(&live, {.title = QStringLiteral("Channel A")}, recording("live"));
        QTRY_VERIFY(published());
        QCOMPARE(get(QStringLiteral("Metadata")).toMap().value(QStringLiteral("xesam:title")).toString(),
                 QStringLiteral("Channel A"));
        {
            // The second session is tied to this inner object. Leaving the block destroys it and
            // must end the session at once: the check of current() right after does not wait.
            QObject owner;
            MediaSession::attach(&owner, {.title = QStringLiteral("Movie B")}, recording("movie"));
            QCOMPARE(get(QStringLiteral("Metadata")).toMap().value(QStringLiteral("xesam:title")).toString(),
                     QStringLiteral("Movie B"));
        }
        // The covering session ended with its owner: the one under it is shown again.
        QCOMPARE(MediaSessions::instance().current(), a);
        QCOMPARE(get(QStringLiteral("Metadata")).toMap().value(QStringLiteral("xesam:title")).toString(),
                 QStringLiteral("Channel A"));
        // Deactivating takes the entry off the bus but leaves the session object alive, so the
        // same pointer can bring the entry back.
        a->setActive(false);
        QTRY_VERIFY(!published());
        a->setActive(true);
        QTRY_VERIFY(published());
    }

    // Each request runs the session's handler; Next and Previous only where offered.
    void requestsRunTheHandlers_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("canNext");
        QTest::addColumn<bool>("canPrevious");
        // The whole log joined by commas: an empty string means that no handler ran, and a handler
        // run twice would read "s.next,s.next" and fail.
        QTest::addColumn<QString>("expected");
        const int playing = int(MediaSession::State::Playing);
        const int paused = int(MediaSession::State::Paused);
        QTest::newRow("Play") << "Play" << paused << true << true << "s.play";
        QTest::newRow("Pause") << "Pause" << playing << true << true << "s.pause";
        QTest::newRow("PlayPause while playing") << "PlayPause" << playing << true << true << "s.pause";
        QTest::newRow("PlayPause while paused") << "PlayPause" << paused << true << true << "s.play";
        QTest::newRow("Stop holds the picture") << "Stop" << playing << true << true << "s.pause";
        QTest::newRow("Next") << "Next" << playing << true << false << "s.next";
        QTest::newRow("Next at the end") << "Next" << playing << false << true << "";
        QTest::newRow("Previous") << "Previous" << playing << false << true << "s.previous";
        QTest::newRow("Previous at the start") << "Previous" << playing << true << false << "";
    }
    void requestsRunTheHandlers()
    {
        QFETCH(QString, method);
        QFETCH(int, state);
        QFETCH(bool, canNext);
        QFETCH(bool, canPrevious);
        QFETCH(QString, expected);
        QObject owner;
        MediaSession* s = MediaSession::attach(
            &owner, {.title = QStringLiteral("T"), .canGoNext = canNext, .canGoPrevious = canPrevious},
            recording("s"));
        // The state is set before the request because PlayPause depends on it: Playing leads to
        // pause, Paused to play.
        s->setState(MediaSession::State(state));
        QTRY_VERIFY(published());
        QCOMPARE(get(QStringLiteral("CanGoNext")).toBool(), canNext);
        QCOMPARE(get(QStringLiteral("CanGoPrevious")).toBool(), canPrevious);
        // Even a request that is not offered, such as Next with canNext false, must get a normal
        // reply and not an error. Waiting for that reply also gives the handler its turn, so the
        // log can be compared right away.
        QCOMPARE(call(kPlayer, method).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_calls.join(QLatin1Char(',')), expected);
    }

    // What changes is announced with PropertiesChanged: status, item, abilities.
    void changesAreAnnounced()
    {
        QObject owner;
        MediaSession* s = MediaSession::attach(&owner, {.title = QStringLiteral("One")}, recording("s"));
        s->setState(MediaSession::State::Playing);
        QTRY_VERIFY(published());
        QTRY_COMPARE(get(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
        // The track id is a D-Bus object path, so it is cast to QDBusObjectPath. It is kept to
        // compare with the id after the item has changed.
        const QString firstTrack =
            qvariant_cast<QDBusObjectPath>(get(QStringLiteral("Metadata")).toMap().value(QStringLiteral("mpris:trackid"))).path();
        // Drops what attaching and starting to play announced, so that the waits below end on a
        // later signal.
        m_seen.changes.clear();

        s->setState(MediaSession::State::Paused);
        QTRY_VERIFY(!m_seen.changes.isEmpty());
        QCOMPARE(m_seen.changes.constLast().value(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
        QVERIFY(!m_seen.changes.constLast().contains(QStringLiteral("Metadata")));  // only what changed

        m_seen.changes.clear();
        // Title, art and abilities change in one call, and the checks below read them all from one
        // signal. The art address is only compared as text.
        s->setInfo({.title = QStringLiteral("Two"), .artUrl = QUrl(QStringLiteral("http://127.0.0.1:1/logo.png")),
                    .canGoNext = true});
        QTRY_VERIFY(!m_seen.changes.isEmpty());
        const QVariantMap changed = m_seen.changes.constLast();
        QVERIFY(changed.value(QStringLiteral("CanGoNext")).toBool());
        QVariantMap meta;
        const QVariant raw = changed.value(QStringLiteral("Metadata"));
        // The map inside the signal can be marshalled or already converted, so both forms are
        // accepted, as in get().
        if (raw.canConvert<QDBusArgument>())
            qvariant_cast<QDBusArgument>(raw) >> meta;
        else
            meta = raw.toMap();
        QCOMPARE(meta.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Two"));
        QCOMPARE(meta.value(QStringLiteral("mpris:artUrl")).toString(), QStringLiteral("http://127.0.0.1:1/logo.png"));
        const QString secondTrack =
            qvariant_cast<QDBusObjectPath>(get(QStringLiteral("Metadata")).toMap().value(QStringLiteral("mpris:trackid"))).path();
        QVERIFY(!secondTrack.isEmpty());
        QVERIFY(secondTrack != firstTrack);  // a new item is a new track for the desktop
    }

    // Volume 1.0 is 100 %; a client's change is handed to the session, a
    // session's change is announced.
    void volumeGoesBothWays()
    {
        QObject owner;
        MediaSession* s = MediaSession::attach(&owner, {.title = QStringLiteral("V")}, recording("s"));
        double level = 0.8;
        // The getter reads level, while the setter only logs and leaves level alone. A client's
        // change therefore shows up in m_calls and nowhere else.
        s->setVolumeControl([&] { return level; }, [&](double v) { m_calls << QStringLiteral("volume %1").arg(v); });
        QTRY_VERIFY(published());
        QCOMPARE(get(QStringLiteral("Volume")).toDouble(), 0.8);
        // Set takes its value as a D-Bus variant, hence the QDBusVariant inside the QVariant.
        const QDBusMessage set = call(kProperties, QStringLiteral("Set"),
                                      {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(0.25))});
        QCOMPARE(set.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_calls, QStringList{QStringLiteral("volume 0.25")});
        m_calls.clear();
        call(kProperties, QStringLiteral("Set"), {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(-1.0))});
        QCOMPARE(m_calls, QStringList{QStringLiteral("volume 0")});  // below silence is silence
        m_seen.changes.clear();
        // Changing the variable alone tells nobody. The signal makes the session's new level
        // known, and the announced value has to be the getter's 0.5.
        level = 0.5;
        emit s->volumeChanged();
        QTRY_VERIFY(!m_seen.changes.isEmpty());
        QCOMPARE(m_seen.changes.constLast().value(QStringLiteral("Volume")).toDouble(), 0.5);
    }

    void raiseRunsTheHandler()
    {
        QObject owner;
        MediaSession::attach(&owner, {.title = QStringLiteral("R")}, recording("s"));
        QTRY_VERIFY(published());
        // Raise belongs to the root interface and not to the player one, so kPlayer cannot be used
        // here.
        QCOMPARE(call(QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Raise")).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(m_calls, QStringList{QStringLiteral("s.raise")});
    }
};

// The generated moc file is included below because the classes with Q_OBJECT are defined in this
// source file and not in a header.
QTEST_MAIN(TestMediaControls)
#include "test_media_controls.moc"
