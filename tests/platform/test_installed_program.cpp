// The program as a user installs it: `cmake --install` into a fresh prefix,
// then the installed server and the installed program started from that
// prefix alone, under a private home, until the home screen shows.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

const QString kAppId = QStringLiteral("nuvarro-iptv-player");

// A process whose output is collected as it comes, so tests can wait on a line.
struct Running {
    QProcess process;
    QByteArray out;
    explicit Running(QProcess::ProcessChannelMode mode = QProcess::MergedChannels)
    {
        process.setProcessChannelMode(mode);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                         [this] { out += process.readAllStandardOutput(); });
    }
    ~Running()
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

class TestInstalledProgram : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_prefix;
    QString m_libDir;  // where libapp.so went

    QString installed(const QString& relative) const { return m_prefix + QLatin1Char('/') + relative; }

    // A private home: data, settings and caches of this run only, no session
    // bus, no sound device.
    QProcessEnvironment privateEnvironment(const QString& name) const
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
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("nuvarro.ui.debug=true"));
        env.remove(QStringLiteral("LD_LIBRARY_PATH"));
        return env;
    }

    // The X11 class of the program's window, found by its instance name (the
    // program's file name): xwininfo lists windows as 0x... "title": ("instance" "Class").
    static QString x11ClassOf(const QString& instance)
    {
        QProcess p;
        p.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        if (!p.waitForFinished(30000))
            return {};
        const QString tree = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpression line(
            QStringLiteral("\\(\"%1\" \"([^\"]*)\"\\)").arg(QRegularExpression::escape(instance)));
        const auto m = line.match(tree);
        return m.hasMatch() ? m.captured(1) : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_prefix = m_root.filePath(QStringLiteral("prefix"));
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(NV_CMAKE), {QStringLiteral("--install"), QStringLiteral(NV_BUILD_DIR),
                                                 QStringLiteral("--prefix"), m_prefix});
        QVERIFY(install.waitForFinished(600000));
        const QByteArray log = install.readAll();
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, log.constData());
        // lib/nuvarro-iptv-player, or lib/<multiarch triplet>/nuvarro-iptv-player under /usr.
        QStringList candidates{installed(QStringLiteral("lib/") + kAppId)};
        for (const QString& t : QDir(installed(QStringLiteral("lib"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            candidates.append(installed(QStringLiteral("lib/%1/%2").arg(t, kAppId)));
        for (const QString& d : candidates) {
            if (QFileInfo::exists(d + QStringLiteral("/libapp.so")))
                m_libDir = d;
        }
    }

    void installsEverythingInItsPlace_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << "bin/NuvarroIPTVPlayer" << true;
        QTest::newRow("server") << "bin/nuvarro-server" << true;
        QTest::newRow("cli") << "bin/nuvarro-cli" << true;
        QTest::newRow("default environment") << "share/nuvarro-iptv-player/.env" << false;
        QTest::newRow("launcher entry") << "share/applications/nuvarro-iptv-player.desktop" << false;
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/nuvarro-iptv-player.svg" << false;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            QTest::addRow("icon %d", size)
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/nuvarro-iptv-player.png").arg(size) << false;
        QTest::newRow("server fixtures") << "share/nuvarro-iptv-player/server/fixtures/provider" << false;
    }
    void installsEverythingInItsPlace()
    {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo info(installed(path));
        QVERIFY2(info.exists(), qPrintable(info.filePath()));
        if (executable)
            QVERIFY(info.isExecutable());
    }

    void applicationLibraryIsPrivateToTheProgram()
    {
        // Not in the linker's public path, where a library named "app" would clash.
        QVERIFY2(!m_libDir.isEmpty(), "libapp.so is not under lib[/<arch>]/nuvarro-iptv-player");
        QVERIFY(!QFileInfo::exists(installed(QStringLiteral("lib/libapp.so"))));
    }

    void installedEntryValidatesAndStartsTheInstalledProgram()
    {
        const QString entry = installed(QStringLiteral("share/applications/nuvarro-iptv-player.desktop"));
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY2(validate.waitForStarted(10000), "desktop-file-validate is missing (scripts/setup.sh installs it)");
        QVERIFY(validate.waitForFinished(60000));
        QCOMPARE(validate.exitCode(), 0);
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const auto exec = QRegularExpression(QStringLiteral("(?m)^Exec=(\\S+)")).match(text);
        QVERIFY(exec.hasMatch());
        QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + exec.captured(1))).isExecutable());
    }

    // Without a user's file the installed default is read: the start goes on
    // past the environment file (missing, it stops the program before any screen).
    void installedDefaultEnvironmentIsFound()
    {
        Running app;
        app.process.setProcessEnvironment(privateEnvironment(QStringLiteral("home-default")));
        app.process.start(installed(QStringLiteral("bin/NuvarroIPTVPlayer")), {});
        QVERIFY(app.process.waitForStarted(30000));
        QTRY_VERIFY2_WITH_TIMEOUT(app.out.contains("root page SplashScreen") || app.process.state() == QProcess::NotRunning,
                                  app.out.constData(), 120000);
        QVERIFY2(!app.out.contains("no environment file"), app.out.constData());
        QVERIFY2(app.process.state() == QProcess::Running, app.out.constData());
    }

    // The installed server and program from the prefix alone, the user's own
    // .env pointing the program at the server's port: the home screen shows
    // in a window of the class the launcher entry names.
    void installedProgramReachesTheHomeScreen()
    {
        const QProcessEnvironment env = privateEnvironment(QStringLiteral("home-user"));

        Running server(QProcess::SeparateChannels);
        server.process.setProcessEnvironment(env);
        server.process.start(installed(QStringLiteral("bin/nuvarro-server")),
                             {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"),
                              m_root.filePath(QStringLiteral("server-data")), QStringLiteral("--exit-with-parent")});
        QVERIFY(server.process.waitForStarted(30000));
        QTRY_VERIFY_WITH_TIMEOUT(server.out.contains('\n'), 60000);
        const auto listening = QRegularExpression(QStringLiteral("listening 127\\.0\\.0\\.1:(\\d+)"))
                                   .match(QString::fromUtf8(server.out));
        QVERIFY2(listening.hasMatch(), server.out.constData());
        const QString port = listening.captured(1);

        // The user's own file, in place of the installed default.
        const QString configDir = env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/NuvarroIPTVPlayer");
        QVERIFY(QDir().mkpath(configDir));
        QFile defaults(installed(QStringLiteral("share/nuvarro-iptv-player/.env")));
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        QByteArray userEnv = defaults.readAll();
        userEnv.replace("127.0.0.1:18733", "127.0.0.1:" + port.toLatin1());
        QVERIFY(userEnv.contains(port.toLatin1()));
        QFile own(configDir + QStringLiteral("/.env"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write(userEnv);
        own.close();

        Running app;
        app.process.setProcessEnvironment(env);
        app.process.setWorkingDirectory(m_root.path());
        app.process.start(installed(QStringLiteral("bin/NuvarroIPTVPlayer")), {});
        QVERIFY(app.process.waitForStarted(30000));
        QTRY_VERIFY2_WITH_TIMEOUT(app.out.contains("root page HomeScreen") || app.process.state() == QProcess::NotRunning,
                                  app.out.constData(), 180000);
        QVERIFY2(app.out.contains("root page HomeScreen"), app.out.constData());

        // The application library came from the prefix, not from the build tree.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(app.process.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY2(mapped.contains((m_libDir + QStringLiteral("/libapp.so")).toUtf8()), mapped.constData());
        QVERIFY(!mapped.contains(QByteArray(NV_BUILD_DIR) + "/lib/libapp.so"));

        // The launcher entry's StartupWMClass is the window's X11 class.
        QFile entry(installed(QStringLiteral("share/applications/nuvarro-iptv-player.desktop")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const auto wmClass = QRegularExpression(QStringLiteral("(?m)^StartupWMClass=(\\S+)"))
                                 .match(QString::fromUtf8(entry.readAll()));
        QVERIFY(wmClass.hasMatch());
        if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            QFAIL("xwininfo is missing (package x11-utils; scripts/setup.sh installs it)");
        QTRY_COMPARE_WITH_TIMEOUT(x11ClassOf(QStringLiteral("NuvarroIPTVPlayer")), wmClass.captured(1), 30000);
    }

    // "NuvarroIPTVPlayer FILE.m3u", as a file manager starts it through the
    // launcher entry: the file becomes a playlist of this device and is the
    // one the start selects.
    void playlistFileOnTheCommandLineIsOpened()
    {
        const QProcessEnvironment env = privateEnvironment(QStringLiteral("home-file"));
        Running server(QProcess::SeparateChannels);
        server.process.start(installed(QStringLiteral("bin/nuvarro-server")),
                             {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"),
                              m_root.filePath(QStringLiteral("server-data-file")), QStringLiteral("--exit-with-parent")});
        QVERIFY(server.process.waitForStarted(30000));
        QTRY_VERIFY_WITH_TIMEOUT(server.out.contains('\n'), 60000);
        const auto listening = QRegularExpression(QStringLiteral("listening 127\\.0\\.0\\.1:(\\d+)"))
                                   .match(QString::fromUtf8(server.out));
        QVERIFY2(listening.hasMatch(), server.out.constData());
        const QString port = listening.captured(1);
        const QString configDir = env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/NuvarroIPTVPlayer");
        QVERIFY(QDir().mkpath(configDir));
        QFile defaults(installed(QStringLiteral("share/nuvarro-iptv-player/.env")));
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        QFile own(configDir + QStringLiteral("/.env"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write(defaults.readAll().replace("127.0.0.1:18733", "127.0.0.1:" + port.toLatin1()));
        own.close();
        const QString playlist = m_root.filePath(QStringLiteral("my channels.m3u"));
        QFile file(playlist);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#EXTM3U\n#EXTINF:-1,Mine\nhttp://127.0.0.1:" + port.toLatin1() + "/media/live/live-a.ts\n");
        file.close();

        Running app;
        app.process.setProcessEnvironment(env);
        app.process.start(installed(QStringLiteral("bin/NuvarroIPTVPlayer")), {QUrl::fromLocalFile(playlist).toString()});
        QVERIFY(app.process.waitForStarted(30000));
        QTRY_VERIFY2_WITH_TIMEOUT(app.out.contains("root page HomeScreen") || app.process.state() == QProcess::NotRunning,
                                  app.out.constData(), 180000);
        // The new device had the two demo playlists: the file is the third, and selected.
        QVERIFY2(app.out.contains("playlist 2 is an M3U playlist"), app.out.constData());
        QVERIFY2(!app.out.contains("playlist 0 is"), app.out.constData());
    }
};

QTEST_GUILESS_MAIN(TestInstalledProgram)
#include "test_installed_program.moc"
