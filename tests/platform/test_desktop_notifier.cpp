// Desktop notifications on a private session bus, taken by a recording
// notification server: sent only while the application is not in front, as
// plain text, and harmless when no server listens.
#include "notification_server.h"
#include "shared/platform/desktop_notifier.h"
#include <QDBusConnection>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using nv::DesktopNotifier;
using nv::test::NotificationServer;

class TestDesktopNotifier : public QObject {
    Q_OBJECT

private:
    QProcess m_bus;
    QString m_address;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("dbus-daemon is missing (package dbus): no session bus to test on");
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForStarted(10000));
        QVERIFY(m_bus.waitForReadyRead(10000));
        m_address = QString::fromUtf8(m_bus.readLine().trimmed());
        // Before anything asks for the session bus: the notifier takes this one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        m_bus.kill();
        m_bus.waitForFinished(10000);
    }

    // First, before a server is there: the call goes out and nothing breaks.
    void noServerIsHarmless()
    {
        DesktopNotifier notifier;
        notifier.setInFront([] { return false; });
        QVERIFY(notifier.notify(QStringLiteral("Title"), QStringLiteral("Body")));
        // The error answer comes back and is only logged.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("no desktop notification server")));
        QTRY_VERIFY_WITH_TIMEOUT(notifier.findChildren<QObject*>().isEmpty(), 20000);
    }

    void sentWhileNotInFrontAsPlainText()
    {
        QDBusConnection serverBus = QDBusConnection::connectToBus(m_address, QStringLiteral("server"));
        QVERIFY(serverBus.isConnected());
        NotificationServer server;
        QVERIFY(server.registerOn(serverBus));

        bool inFront = true;
        DesktopNotifier notifier;
        notifier.setInFront([&] { return inFront; });
        QVERIFY(!notifier.notify(QStringLiteral("Ignored"), QStringLiteral("while in front")));

        inFront = false;
        QVERIFY(notifier.notify(QStringLiteral("Starts in a minute"), QStringLiteral("News <b>& more</b> · Канал 1")));
        QTRY_COMPARE_WITH_TIMEOUT(server.calls.size(), 1, 20000);
        const NotificationServer::Call call = server.calls.constFirst();
        QCOMPARE(call.appName, DesktopNotifier::APPLICATION_NAME);
        QCOMPARE(call.appIcon, DesktopNotifier::DESKTOP_ENTRY);
        QCOMPARE(call.summary, QStringLiteral("Starts in a minute"));
        QCOMPARE(call.body, QStringLiteral("News &lt;b&gt;&amp; more&lt;/b&gt; · Канал 1"));
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), DesktopNotifier::DESKTOP_ENTRY);
        QCOMPARE(call.timeout, -1);
        // Nothing else came (the in-front one was never sent).
        QCOMPARE(server.calls.size(), 1);
    }

    // Without a GUI application's active window the default says "not in front".
    void defaultFollowsTheApplicationState()
    {
        DesktopNotifier notifier;
        QCOMPARE(notifier.inFront(), QGuiApplication::applicationState() == Qt::ApplicationActive);
    }
};

QTEST_MAIN(TestDesktopNotifier)
#include "test_desktop_notifier.moc"
