// Keeping the display awake through the desktop's ScreenSaver service, on a
// private session bus with a stand-in for the desktop's service.
#include "shared/platform/display_awake.h"
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using nv::platform::DisplayAwake;

namespace {

// Takes the place of the desktop's service. The class info sets the D-Bus interface name, and the
// exported slots become its methods, so their names and argument types are the protocol.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // Cookies handed out and not yet returned; empty means that nothing keeps the display awake.
    QList<uint> active;
    int inhibitCalls = 0;
    QString lastApplication;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        Q_UNUSED(reason);
        lastApplication = application;
        ++inhibitCalls;
        active.append(m_next);
        return m_next++;
    }
    void UnInhibit(uint cookie) { active.removeAll(cookie); }

private:
    // Goes on counting across tests, since SetUp does not reset it: the first cookie is 7, the
    // next 8. A late UnInhibit from one test thus cannot remove the cookie of another.
    uint m_next = 7;
};

class DisplayAwakeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Returning early leaves s_ready false, and SetUp then skips the tests instead of failing
        // them.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return;
        s_bus = new QProcess;
        s_bus->start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!s_bus->waitForReadyRead(5000))
            return;
        const QByteArray address = s_bus->readLine().trimmed();
        // Must be set before the process first touches the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        s_service = new FakeScreenSaver;
        // Qt keeps the connection under its name, so it stays open after this local variable is
        // gone.
        auto bus = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("screensaver"));
        // The object is registered before the name, so whoever sees the name can already call it.
        bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), s_service, QDBusConnection::ExportAllSlots);
        s_ready = bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }
    static void TearDownTestSuite()
    {
        if (s_bus) {
            s_bus->kill();
            s_bus->waitForFinished();
        }
    }
    void SetUp() override
    {
        if (!s_ready)
            GTEST_SKIP() << "no dbus-daemon here";
        s_service->active.clear();
        s_service->inhibitCalls = 0;
    }

    static inline QProcess* s_bus = nullptr;
    static inline FakeScreenSaver* s_service = nullptr;
    static inline bool s_ready = false;
};

}  // namespace

TEST_F(DisplayAwakeTest, InhibitsWhileActiveAndReleasesAfter)
{
    DisplayAwake awake(QStringLiteral("Playing video"));
    awake.setActive(true);
    // The cookie comes back over the bus, so the state is waited for and not checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return awake.isInhibiting(); }, 5000));
    EXPECT_EQ(s_service->active.size(), 1);
    EXPECT_EQ(s_service->lastApplication, "Nuvarro IPTV Player");

    awake.setActive(true);  // no second inhibition
    awake.setActive(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s_service->active.isEmpty(); }, 5000));
    EXPECT_FALSE(awake.isInhibiting());
    // Counted after the release has arrived: messages of one sender keep their order, so a second
    // Inhibit sent earlier would show by now.
    EXPECT_EQ(s_service->inhibitCalls, 1);
}

TEST_F(DisplayAwakeTest, AReleaseBeforeTheAnswerStillReleases)
{
    DisplayAwake awake(QStringLiteral("Playing video"));
    awake.setActive(true);
    awake.setActive(false);  // before the cookie has come back
    ASSERT_TRUE(QTest::qWaitFor([&] { return s_service->inhibitCalls == 1; }, 5000));
    // At the first count the cookie has only just been handed out; the release can follow only
    // after the answer, so it gets some time.
    QTest::qWait(300);
    EXPECT_TRUE(s_service->active.isEmpty());
    EXPECT_FALSE(awake.isInhibiting());
}

TEST_F(DisplayAwakeTest, ReleasesWhenDestroyed)
{
    {
        DisplayAwake awake(QStringLiteral("Playing video"));
        awake.setActive(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return awake.isInhibiting(); }, 5000));
    }
    // Destruction has to send the release itself, as setActive(false) was not called.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s_service->active.isEmpty(); }, 5000));
}

#include "test_display_awake.moc"
