// The live channels screen seen from the desktop's media controls: MPRIS2 on
// a private session bus while the real screen plays the bundled server's demo
// channels with libmpv in a window under X. What plays is read over D-Bus,
// Pause, Play, Next and Previous are sent over D-Bus, and the screen's own
// state (the overlay, the engine, the channel, the PIN prompt) is checked.
// `playerctl`, the client desktops use, drives it too.
#include "app/translator.h"
#include "blocs/content/content_bloc.h"
#include "models/content_model.h"
#include "channels/channels_controller.h"
#include "player/player_engine.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "shared/platform/media_sessions.h"
#include "shared/widgets/dialogs.h"
#include "support/borrowed_services.h"
#include "support/local_server.h"
#include "views/app/app_context.h"
#include "views/widgets/player_control_bar_controller.h"
#include "views/widgets/player_qml_types.h"
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

namespace {

// The part after "org.mpris.MediaPlayer2." is the name playerctl() passes as --player, so the two
// have to change together.
const QString kService = QStringLiteral("org.mpris.MediaPlayer2.NuvarroIPTVPlayer");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// What a desktop's client hears: every PropertiesChanged of the player interface.
class PropertiesSeen : public QObject {
    Q_OBJECT
public:
    // Grows in arrival order until a test clears it. A test that waits for a signal clears it
    // before acting, so that an earlier signal can't satisfy the wait.
    QList<QVariantMap> changes;
    // Searches the whole history, not just the latest signal. An invalid value stands for
    // "whatever it was": saw("Metadata", {}) is true as soon as a signal carried that key.
    bool saw(const QString& key, const QVariant& value) const
    {
        for (const QVariantMap& c : changes) {
            if (c.contains(key) && (!value.isValid() || c.value(key) == value))
                return true;
        }
        return false;
    }
public slots:
    // The parameter types have to match the SLOT() string in initTestCase, which is resolved at
    // run time. The unnamed third argument lists properties announced without a value; those are
    // not recorded.
    void changed(const QString& interface, const QVariantMap& properties, const QStringList&)
    {
        // The object path carries several interfaces and the subscription covers them all, so
        // changes of the root interface are dropped here.
        if (interface == kPlayer)
            changes.append(properties);
    }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, and here they build on each
// other: the first test starts a channel and the later ones find it playing. Hence each test that
// pauses, changes the volume or goes full screen ends by restoring that state. Moving or running a
// test alone changes what it starts from.
class TestChannelsMediaControls : public QObject {
    Q_OBJECT

private:
    QProcess m_bus;
    QString m_address;
    std::unique_ptr<QDBusConnection> m_client;  // a desktop's connection, not the player's
    PropertiesSeen m_seen;
    std::unique_ptr<test::LocalServer> m_server;
    // Members are destroyed in reverse order, so the repositories go before this directory, which
    // is deleted with its contents, and those built on m_storage go before m_storage.
    QTemporaryDir m_dir;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<UtilRepository> m_util;
    std::unique_ptr<PlayerRepository> m_player;
    std::unique_ptr<ContentRepository> m_content;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<QQuickView> m_view;
    // Not owned: it is a child found under the view's root object, so it is gone once m_view is
    // reset.
    ChannelsController* m_screen = nullptr;

    QQuickItem* find(const QString& name) const { return m_view->rootObject()->findChild<QQuickItem*>(name); }

    // The full-window player is looked up first, so it wins when both items exist. Null when there
    // is neither. Tests that enter or leave full screen ask again instead of keeping the pointer,
    // because the answer depends on which item exists at that moment.
    PlayerControlBarController* bar() const
    {
        for (const char* name : {"fullScreenPlayer", "previewPlayer"}) {
            if (QQuickItem* player = find(QString::fromLatin1(name)))
                return qvariant_cast<PlayerControlBarController*>(player->property("bar"));
        }
        return nullptr;
    }

    // The bus daemon answers this, not the player, so a blocking call is fine here although call()
    // has to avoid one. An error reply reads as false.
    bool published() const { return m_client->interface()->isServiceRegistered(kService).value(); }

    // The player answers on this thread, so every call waits with the event loop running.
    QDBusMessage call(const QString& interface, const QString& method, const QVariantList& args = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, interface, method);
        m.setArguments(args);
        // The D-Bus timeout of 30 s is shorter than the 35 s wait below, so an unanswered call
        // normally ends as an error message from D-Bus. The empty message is the fallback; neither
        // has the type ReplyMessage, which is what callers test for.
        QDBusPendingCall pending = m_client->asyncCall(m, 30000);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 35000))
            return {};
        return pending.reply();
    }
    // Get wraps its result in a D-Bus variant, which is unwrapped here. A failed call gives an
    // invalid QVariant, which then converts to an empty string, 0 or false.
    QVariant property(const QString& interface, const QString& name)
    {
        const QDBusMessage reply = call(kProperties, QStringLiteral("Get"), {interface, name});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
    }
    QVariantMap metadata()
    {
        const QVariant v = property(kPlayer, QStringLiteral("Metadata"));
        QVariantMap map;
        // A map nested in a variant arrives still marshalled, as a QDBusArgument, and has to be
        // streamed out; toMap() on it would give nothing. The other branch takes a value that is
        // already a plain map. Without a reply the map stays empty.
        if (v.canConvert<QDBusArgument>())
            qvariant_cast<QDBusArgument>(v) >> map;
        else
            map = v.toMap();
        return map;
    }
    // True means that the player replied, not that the action has taken effect; callers wait for
    // the effect with QTRY_ checks.
    bool method(const QString& name)
    {
        return call(kPlayer, name).type() == QDBusMessage::ReplyMessage;
    }

    // playerctl, as a desktop runs it; its output once it has finished.
    QString playerctl(const QStringList& args)
    {
        // The child inherits this process's environment, including the bus address set in
        // initTestCase, and so finds the private bus.
        QProcess p;
        p.start(QStringLiteral("playerctl"), QStringList{QStringLiteral("--player=NuvarroIPTVPlayer")} + args);
        if (!p.waitForStarted(10000))
            return QStringLiteral("<playerctl did not start>");
        // playerctl's requests are answered by this very thread. Waiting with waitForFinished()
        // would stop the event loop and leave both sides waiting for each other.
        if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 30000))
            return QStringLiteral("<playerctl did not finish>");
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Compares the engine's URL with the selected channel's as well, so that during a switch the
    // old stream, still running, does not count as the new channel playing. A channel has to be
    // selected, since channel() is dereferenced.
    bool playing() const
    {
        PlayerEngine* engine = m_screen->engine();
        return engine->isPlaying() && engine->hasFirstFrame() && !engine->isPaused()
               && engine->currentUrl() == m_screen->channel()->m3uUrl().toString();
    }

    // Exact match on the displayed name. The first row wins if a name occurs twice; -1 if there is
    // none.
    int channelRow(const QString& name) const
    {
        const auto* model = m_screen->channels();
        for (int i = 0; i < model->rowCount(); ++i) {
            if (model->data(model->index(i), ChannelListModel::NameRole).toString() == name)
                return i;
        }
        return -1;
    }

    // Waits for the name first, because playing() measures against whatever channel the screen
    // currently has. A failing QTRY_ check returns from this helper only, with the test already
    // marked as failed.
    void chooseChannel(int row)
    {
        m_screen->activateChannel(row);
        const QString name = m_screen->channels()->data(m_screen->channels()->index(row), ChannelListModel::NameRole).toString();
        QTRY_COMPARE(m_screen->channelName(), name);
        QTRY_VERIFY_WITH_TIMEOUT(playing(), 60000);
    }

private slots:
    void initTestCase()
    {
        // A private session bus, known to the process before it first touches D-Bus.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(m_bus.waitForStarted(10000), "dbus-daemon is missing (package dbus)");
        QVERIFY(m_bus.waitForReadyRead(10000));
        m_address = QString::fromUtf8(m_bus.readLine().trimmed());
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        m_client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_address, QStringLiteral("desktop")));
        QVERIFY(m_client->isConnected());
        // The empty service name accepts the signal from whichever sender, so the subscription can
        // be made now, before the player has taken its name on the bus.
        QVERIFY(m_client->connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), &m_seen,
                                  SLOT(changed(QString, QVariantMap, QStringList))));

        // Has to be chosen before the first Quick window exists; it then applies to the main view
        // and to the movie view created later.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        registerPlayerQmlTypes();
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY(m_server->isRunning());
        appValues().storagePath = m_dir.path();
        appValues().isM3uPlaylist = true;
        m_storage = std::make_unique<StorageRepository>();
        // The repositories' set-up is asynchronous. QCoro::waitFor runs the event loop until the
        // task is done, so each step finishes before the next one relies on it.
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()));
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage(QStringLiteral("media-controls"))));
        m_util = std::make_unique<UtilRepository>(*m_storage, UtilRepository::IdentitySources{});
        m_player = std::make_unique<PlayerRepository>(*m_storage, *m_util);
        m_content = std::make_unique<ContentRepository>(*m_storage);
        // The registry is given references; the unique_ptr members remain the owners.
        // cleanupTestCase therefore resets the registry before those members are destroyed.
        test::registerBorrowed(*m_storage, *m_util, *m_player, *m_content);
        m_context = std::make_unique<AppContext>(test::screenServices(*m_storage, *m_util, *m_player, *m_content));
        QCoro::waitFor(m_context->contentBloc()->loadContents(m_server->m3uUrl()));
        QCOMPARE(m_context->contentBloc()->state().status, ContentProcessStatus::LOADED);

        // The baseline for the tests: the name is absent before a channel plays, so finding it
        // later is the result of playback.
        QVERIFY(!published());  // nothing plays yet
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        // The import path and the context have to be in place before setSource(), which loads the
        // QML and evaluates its bindings straight away.
        m_context->install(*m_view->engine());
        Translator::instance()->attachEngine(m_view->engine());
        Translator::instance()->setLanguage(QStringLiteral("en"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl(QStringLiteral("qrc:/Nuvarro/ChannelsScreen.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(1300, 800);
        m_view->show();
        // Without an exposed window nothing is rendered, and playing() asks for a first frame.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_screen = m_view->rootObject()->findChild<ChannelsController*>();
        QVERIFY(m_screen);
        // Waits for the list to be filled. The tests look channels up by name and step to
        // neighbouring rows, which needs more than a few entries.
        QTRY_VERIFY(m_screen->channels()->rowCount() > 8);
    }

    void cleanupTestCase()
    {
        // The view goes first because its QML uses the context, and the context goes before the
        // services it was built from.
        m_view.reset();
        m_context.reset();
        ServiceRegistry::instance().reset();
        // Qt closes a named connection once no QDBusConnection object refers to it any more, so
        // ours is dropped before disconnectFromBus(). The daemon is stopped last, when the test's
        // client has left it.
        m_client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
        m_bus.kill();
        m_bus.waitForFinished(10000);
    }

    // Runs after each test, failed ones included. The dialog stack is shared by the whole process,
    // so a prompt left open would upset the count that the PIN test starts from. Answers from the
    // top down until none is left.
    void cleanup()
    {
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->answerNo(Dialogs::instance()->topmostId());
    }

    // A playing channel is on the bus with its name, logo and status.
    void publishesThePlayingChannel()
    {
        chooseChannel(channelRow(QStringLiteral("Orbit Sports SD")));
        QTRY_VERIFY_WITH_TIMEOUT(published(), 30000);
        QCOMPARE(property(kRoot, QStringLiteral("Identity")).toString(), QStringLiteral("Nuvarro IPTV Player"));
        QCOMPARE(property(kRoot, QStringLiteral("DesktopEntry")).toString(), QStringLiteral("nuvarro-iptv-player"));
        QCOMPARE(property(kRoot, QStringLiteral("CanRaise")).toBool(), true);
        QTRY_COMPARE(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
        const QVariantMap meta = metadata();
        QCOMPARE(meta.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Orbit Sports SD"));
        QCOMPARE(meta.value(QStringLiteral("mpris:artUrl")).toString(), m_screen->channelIcon());
        // Pins the logo to a concrete file; the comparison above would also hold if both sides
        // were empty.
        QVERIFY(m_screen->channelIcon().endsWith(QLatin1String("/images/logo/2.png")));
        // The track id has the D-Bus type object path, not string, hence the cast.
        QVERIFY(!qvariant_cast<QDBusObjectPath>(meta.value(QStringLiteral("mpris:trackid"))).path().isEmpty());
        const int row = m_screen->selectedChannelIndex();
        // Both flags follow from the position in the list. With 10 rows, row 9 gives 10 < 10, so
        // no Next, and row 0 gives no Previous.
        QCOMPARE(property(kPlayer, QStringLiteral("CanGoNext")).toBool(), row + 1 < m_screen->channels()->rowCount());
        QCOMPARE(property(kPlayer, QStringLiteral("CanGoPrevious")).toBool(), row > 0);
        QCOMPARE(property(kPlayer, QStringLiteral("CanPause")).toBool(), true);
        // A live channel has no length, even once the engine has guessed one
        // from the stream; the rate is the engine's speed.
        PlayerEngine* engine = bar()->engine();
        QVERIFY(engine);
        // Either condition is enough, so a stream for which the engine reports no duration passes
        // as well once it plays.
        QTRY_VERIFY_WITH_TIMEOUT(engine->duration() > 0 || engine->isPlaying(), 30000);
        QVERIFY(!metadata().contains(QStringLiteral("mpris:length")));
        QCOMPARE(property(kPlayer, QStringLiteral("Rate")).toDouble(), 1.0);
        engine->setSpeed(0.5);
        QTRY_COMPARE(property(kPlayer, QStringLiteral("Rate")).toDouble(), 0.5);
        QVERIFY(property(kPlayer, QStringLiteral("MinimumRate")).toDouble() <= 0.5);
        // The same engine serves the tests that follow, so the normal speed is put back; the
        // missing length is then checked once more.
        engine->setSpeed(1.0);
        QTRY_COMPARE(property(kPlayer, QStringLiteral("Rate")).toDouble(), 1.0);
        QVERIFY(!metadata().contains(QStringLiteral("mpris:length")));
    }

    // Pause and Play are the overlay's pause: the engine stops, the watchdog
    // rests, and the desktop is told.
    void pauseAndPlayAreTheOverlaysPause()
    {
        QVERIFY(published());
        PlayerControlBarController* overlay = bar();
        QVERIFY(overlay);
        QVERIFY(!overlay->isPaused());
        // Drops the signals from the first test, where "Playing" may already have been announced.
        m_seen.changes.clear();
        QVERIFY(method(QStringLiteral("Pause")));
        QTRY_VERIFY(overlay->isPaused());
        QTRY_VERIFY(m_screen->engine()->isPaused());
        QCOMPARE(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
        QTRY_VERIFY(m_seen.saw(QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")));
        // A second Pause changes nothing (not a toggle).
        QVERIFY(method(QStringLiteral("Pause")));
        QVERIFY(overlay->isPaused());

        QVERIFY(method(QStringLiteral("Play")));
        QTRY_VERIFY(!overlay->isPaused());
        QTRY_VERIFY_WITH_TIMEOUT(playing(), 30000);
        // The list was not cleared after the pause, so it holds the whole sequence; saw() finds
        // "Playing" wherever it stands in it.
        QTRY_VERIFY(m_seen.saw(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")));

        // Sent twice, so it is seen working in both directions and the channel is left playing for
        // the next test.
        QVERIFY(method(QStringLiteral("PlayPause")));
        QTRY_VERIFY(overlay->isPaused());
        QVERIFY(method(QStringLiteral("PlayPause")));
        QTRY_VERIFY(!overlay->isPaused());
        QTRY_VERIFY_WITH_TIMEOUT(playing(), 30000);
    }

    // The desktop's volume (1.0 = 100 %) is the overlay's volume slider.
    void volumeIsTheOverlaysSlider()
    {
        // The engine counts in percent and D-Bus in fractions, so 100 there is 1.0 here.
        PlayerEngine* engine = m_screen->engine();
        QTRY_COMPARE(property(kPlayer, QStringLiteral("Volume")).toDouble(), engine->volume() / 100.0);
        // Set takes a variant as its third argument. The explicit QDBusVariant makes it one; a
        // bare double would be sent with a different signature.
        const QDBusMessage set = call(kProperties, QStringLiteral("Set"),
                                      {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(0.5))});
        QCOMPARE(set.type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(engine->volume(), 50.0);
        QTRY_COMPARE(property(kPlayer, QStringLiteral("Volume")).toDouble(), 0.5);
        // Above what the slider reaches (200 %) it stops there.
        call(kProperties, QStringLiteral("Set"), {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(5.0))});
        QTRY_COMPARE(engine->volume(), 200.0);
        // Back to 100 %, so that later tests start from the usual volume.
        call(kProperties, QStringLiteral("Set"), {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(1.0))});
        QTRY_COMPARE(engine->volume(), 100.0);
    }

    // Next and Previous move along the screen's list as its buttons do, and
    // the desktop hears the new channel.
    void nextAndPreviousSwitchChannels()
    {
        const int row = m_screen->selectedChannelIndex();
        const QString before = m_screen->channelName();
        const auto* model = m_screen->channels();
        // Needs a row below the selected one: on the last row this name would be empty and the
        // wait for it below would run out.
        const QString after = model->data(model->index(row + 1), ChannelListModel::NameRole).toString();
        m_seen.changes.clear();
        QVERIFY(method(QStringLiteral("Next")));
        QTRY_COMPARE(m_screen->channelName(), after);
        // The new channel has to be really playing before Previous is sent, so that two complete
        // switches are tested and not one interrupted by the other.
        QTRY_VERIFY_WITH_TIMEOUT(playing(), 60000);
        QTRY_COMPARE(metadata().value(QStringLiteral("xesam:title")).toString(), after);
        QTRY_VERIFY(m_seen.saw(QStringLiteral("Metadata"), {}));
        QVERIFY(method(QStringLiteral("Previous")));
        QTRY_COMPARE(m_screen->channelName(), before);
        QTRY_VERIFY_WITH_TIMEOUT(playing(), 60000);
        QTRY_COMPARE(metadata().value(QStringLiteral("xesam:title")).toString(), before);
    }

    // The PIN rules apply to the desktop's Next as to the screen's button.
    void nextOntoAnAdultChannelAsksForThePin()
    {
        // A harmless channel right above an adult one, in the list's own order.
        const auto* model = m_screen->channels();
        // Judges by the displayed name alone, so it depends on the demo playlist having "Adult" in
        // such names.
        auto isAdult = [&](int row) {
            return model->data(model->index(row), ChannelListModel::NameRole).toString().contains(QLatin1String("Adult"));
        };
        int aboveAdult = -1;
        // Stops at the first match, and row + 1 stays inside the list. If row 4 is harmless and
        // row 5 is the first adult one, aboveAdult becomes 4 and Next leads onto row 5.
        for (int row = 0; row + 1 < model->rowCount() && aboveAdult < 0; ++row) {
            if (!isAdult(row) && isAdult(row + 1))
                aboveAdult = row;
        }
        QVERIFY(aboveAdult >= 0);
        chooseChannel(aboveAdult);
        const QString before = m_screen->channelName();
        QCOMPARE(Dialogs::instance()->openCount(), 0);
        QVERIFY(method(QStringLiteral("Next")));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 1);
        QCOMPARE(Dialogs::instance()->kindOf(Dialogs::instance()->topmostId()), Dialogs::Lock);
        // Checked while the prompt is still open: the channel must not change before the PIN has
        // been given.
        QCOMPARE(m_screen->channelName(), before);
        // Declining has to leave both the screen and the bus entry on the old channel, which the
        // next two checks confirm.
        Dialogs::instance()->answerNo(Dialogs::instance()->topmostId());
        QCOMPARE(m_screen->channelName(), before);
        QCOMPARE(metadata().value(QStringLiteral("xesam:title")).toString(), before);
    }

    // The client desktops use reads and drives the player the same way.
    void playerctlReadsAndDrives()
    {
        // A missing tool fails the test instead of skipping it, so the gap can't go unnoticed.
        if (QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty())
            QFAIL("playerctl is missing (scripts/setup.sh installs it)");
        QCOMPARE(playerctl({QStringLiteral("metadata"), QStringLiteral("title")}), m_screen->channelName());
        QCOMPARE(playerctl({QStringLiteral("status")}), QStringLiteral("Playing"));
        // The output is of no interest here; the effect is read from the overlay, and only then is
        // the status asked for again.
        playerctl({QStringLiteral("pause")});
        QTRY_VERIFY(bar()->isPaused());
        QCOMPARE(playerctl({QStringLiteral("status")}), QStringLiteral("Paused"));
        playerctl({QStringLiteral("play")});
        QTRY_VERIFY(!bar()->isPaused());
        QTRY_VERIFY_WITH_TIMEOUT(playing(), 30000);
    }

    // The full-window player carries on with the same entry on the bus.
    void fullWindowPlayerIsPublishedToo()
    {
        m_screen->previewClicked();
        QTRY_VERIFY(m_screen->fullScreen());
        // Until this item exists, bar() falls back to the preview's player, and the pause checks
        // below would look at the wrong one.
        QTRY_VERIFY(find(QStringLiteral("fullScreenPlayer")));
        QTRY_VERIFY(published());
        QTRY_COMPARE(metadata().value(QStringLiteral("xesam:title")).toString(), m_screen->channelName());
        QVERIFY(method(QStringLiteral("Pause")));
        QTRY_VERIFY(bar()->isPaused());
        QVERIFY(method(QStringLiteral("Play")));
        QTRY_VERIFY(!bar()->isPaused());
        // Returns to the preview, where the remaining tests expect the screen to be.
        m_screen->exitFullScreen();
        QTRY_VERIFY(!m_screen->fullScreen());
    }

    // The movie player pushed over the live screen takes the entry over with
    // its own title, poster and steps, and hands it back when it closes.
    void moviePlayerTakesOverAndHandsBack()
    {
        // The first two movies of a category that has several.
        QHash<QString, QList<ContentPtr>> byCategory;
        // Groups the movies while keeping their order in the loaded list, which the checks below
        // expect Next and Previous to follow.
        for (const ContentPtr& m : m_context->contentBloc()->state().movies)
            byCategory[m->categoryId().toString()].append(m);
        QList<ContentPtr> category;
        // The hash has no fixed order, so with several suitable categories any of them may end up
        // chosen; the checks below compare against the chosen one's own entries. The first movie
        // needs an icon, or the poster comparison would be between two empty strings.
        for (const auto& list : std::as_const(byCategory)) {
            if (list.size() >= 2 && !list.first()->icon().toString().isEmpty())
                category = list;
        }
        QVERIFY2(category.size() >= 2, "a category with two movies");
        const QString live = m_screen->channelName();

        // A second view has its own QML engine, so import path, context and translator are set up
        // again for it.
        auto movieView = std::make_unique<QQuickView>();
        movieView->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_context->install(*movieView->engine());
        Translator::instance()->attachEngine(movieView->engine());
        movieView->setResizeMode(QQuickView::SizeRootObjectToView);
        // Initial properties are applied while the root object is being created, so they have to
        // be set before setSource().
        movieView->setInitialProperties({{QStringLiteral("contentType"), int(ContentsType::movie)},
                                         {QStringLiteral("content"), category[0]->id().toString()}});
        movieView->setSource(QUrl(QStringLiteral("qrc:/Nuvarro/PlayerScreen.qml")));
        QCOMPARE(movieView->status(), QQuickView::Ready);
        movieView->resize(1000, 700);
        movieView->show();
        QVERIFY(QTest::qWaitForWindowExposed(movieView.get()));
        QObject* controller = movieView->rootObject()->property("controller").value<QObject*>();
        QVERIFY(controller);

        QTRY_COMPARE(metadata().value(QStringLiteral("xesam:title")).toString(), category[0]->title().toString());
        QCOMPARE(metadata().value(QStringLiteral("mpris:artUrl")).toString(), category[0]->icon().toString());
        QCOMPARE(property(kPlayer, QStringLiteral("CanGoPrevious")).toBool(), false);  // first of its category
        QCOMPARE(property(kPlayer, QStringLiteral("CanGoNext")).toBool(), true);
        // The call is still answered although CanGoPrevious is false; the unchanged item id shows
        // that it did nothing.
        QVERIFY(method(QStringLiteral("Previous")));  // nowhere to go: stays
        QCOMPARE(controller->property("itemId").toString(), category[0]->id().toString());
        QVERIFY(method(QStringLiteral("Next")));
        QTRY_COMPARE(controller->property("itemId").toString(), category[1]->id().toString());
        QTRY_COMPARE(metadata().value(QStringLiteral("xesam:title")).toString(), category[1]->title().toString());
        QTRY_COMPARE(property(kPlayer, QStringLiteral("CanGoPrevious")).toBool(), true);
        auto* movieBar = movieView->rootObject()->property("bar").value<PlayerControlBarController*>();
        QVERIFY(movieBar);
        // Now that the entry belongs to the movie, Pause has to reach the movie's bar and not the
        // live screen's overlay.
        QVERIFY(method(QStringLiteral("Pause")));
        QTRY_VERIFY(movieBar->isPaused());
        QTRY_COMPARE(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));

        // Destroying the view closes the movie player, even while paused; the live channel's title
        // must then return without the live screen being touched.
        movieView.reset();
        QTRY_COMPARE(metadata().value(QStringLiteral("xesam:title")).toString(), live);
    }

    // Nothing playing, nothing on the bus: a screen that is not on top leaves it.
    void leavesTheBusWhenTheScreenIsCovered()
    {
        QTRY_VERIFY(published());
        // Makes the screen inactive directly, without putting another one over it.
        m_screen->setActive(false);
        QTRY_VERIFY(!published());
        // The process's own record of the current session has to be empty too, not just the name
        // gone from the bus.
        QVERIFY(!platform::MediaSessions::instance().current());
        m_screen->setActive(true);
        QTRY_VERIFY(published());
        // Becoming active again has to bring back playback along with the name, with no command
        // sent over D-Bus.
        QTRY_COMPARE(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
    }
};

// Creates the application object and runs the slots. The .moc include below supplies the
// meta-object code for the Q_OBJECT classes, which is needed here because they are declared in a
// .cpp file.
QTEST_MAIN(TestChannelsMediaControls)
#include "test_channels_media_controls.moc"
