// One program per profile, with two (and three) real processes: a second
// start on the same profile asks the running program for its window and ends
// at once with status 0; a start on another profile runs on its own.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString kProgram = QStringLiteral(NV_BIN_DIR "/NuvarroIPTVPlayer");

// A program run whose output (both channels) is collected as it comes.
struct Run {
    QProcess process;
    QByteArray out;
    Run(const QProcessEnvironment& env)
    {
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                         [this] { out += process.readAllStandardOutput(); });
        process.start(kProgram, {});
    }
    ~Run()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(10000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
    }
};

}  // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;

    // A private profile: data and settings of this test only, no session bus, no sound.
    QProcessEnvironment profile(const QString& name) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = m_root.filePath(name);
        QDir().mkpath(home);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home + QStringLiteral("/no-bus"));
        env.insert(QStringLiteral("NV_FORCE_NULL_AUDIO"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("nuvarro.app.info=true"));
        return env;
    }

    // The profile's lock file, once its program has taken the profile.
    QString lockFileOf(const QString& name) const
    {
        QDirIterator it(m_root.filePath(name + QStringLiteral("/data")), {QStringLiteral("instance.lock")}, QDir::Files,
                        QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }

    // The process id written in the profile's lock file (0 when none).
    qint64 lockOwner(const QString& name) const
    {
        QFile file(lockFileOf(name));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return file.readLine().trimmed().toLongLong();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY2(QFile::exists(kProgram), qPrintable(kProgram));
    }

    void secondStartShowsTheRunningWindow()
    {
        Run first(profile(QStringLiteral("one")));
        QVERIFY(first.process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!lockFileOf(QStringLiteral("one")).isEmpty(), 30000);

        Run second(profile(QStringLiteral("one")));
        QVERIFY(second.process.waitForFinished(30000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY2(second.out.contains("already running with this profile"), second.out.constData());
        // The running program was asked, and is still there.
        QTRY_VERIFY2_WITH_TIMEOUT(first.out.contains("another start on this profile asked for the window"),
                                  first.out.constData(), 15000);
        QCOMPARE(first.process.state(), QProcess::Running);

        // Another profile is another program: it takes its own profile and runs.
        Run other(profile(QStringLiteral("two")));
        QVERIFY(other.process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!lockFileOf(QStringLiteral("two")).isEmpty(), 30000);
        QCOMPARE(other.process.state(), QProcess::Running);
        QVERIFY2(!other.out.contains("already running"), other.out.constData());

        // Once the first has ended, a new start on its profile is the program again.
        first.process.terminate();
        QVERIFY(first.process.waitForFinished(30000));
        Run again(profile(QStringLiteral("one")));
        QVERIFY(again.process.waitForStarted(10000));
        // The lock left by the ended program (it leaves without tidying up) goes to the new one.
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(QStringLiteral("one")), again.process.processId(), 30000);
        QCOMPARE(again.process.state(), QProcess::Running);
        QVERIFY2(!again.out.contains("already running"), again.out.constData());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
