// The guide sources panel's controller: the demo M3U playlist of the bundled
// server, whose header names the server's XMLTV, followed by the real guide
// refresher into a real guide database; user sources in the playlist's data
// store.
#include "blocs/content/content_bloc.h"
#include "guide/guide_refresher.h"
#include "guide/guide_service.h"
#include "guide_sources/guide_channel_chooser.h"
#include "guide_sources/guide_sources_controller.h"
#include "repositories/content/guide_sources.h"
#include "repositories/settings/settings_repository.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include "support/screen_repositories.h"
#include "views/app/app_context.h"
#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <memory>

using namespace nv;

namespace {

// Gives one role of each row as text, in row order, so a whole column compares in one go: a bool
// reads "true" or "false", a count of 1 reads "1".
QStringList column(const QAbstractItemModel& model, const char* role)
{
    // Looks the role number up by its name in QML. A name the model lacks gives 0, which is
    // Qt::DisplayRole, so a misspelt name reads other data instead of stopping here.
    const int r = model.roleNames().key(role);
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.data(model.index(i, 0), r).toString();
    return out;
}

}  // namespace

// The demo M3U playlist loaded, its header's guide imported by the refresher
// that follows the catalogue, over real stores and a real guide database.
struct GuideFixture {
    // Members are destroyed from last to first, and the order matters: the context holds plain
    // pointers to the refresher and the service, and the refresher was built on the service and
    // the settings, so each goes before what it points to.
    test::LocalServer server;
    test::ScreenRepositories repos;
    std::unique_ptr<SettingsRepository> settings;
    guide::GuideService service;
    std::unique_ptr<guide::GuideRefresher> refresher;
    std::unique_ptr<AppContext> context;
    // Owned by the context, and null until start() has built it.
    ContentBloc* bloc = nullptr;

    // Loads the playlist and waits for the first import; false on failure.
    bool start(const QString& store)
    {
        if (!server.isRunning() || !repos.ready() || !QCoro::waitFor(repos.storage.initDataStroage(store)))
            return false;
        // A process-wide flag, set before the load; the destructor clears it so that the next
        // fixture starts from false.
        appValues().isM3uPlaylist = true;
        settings = std::make_unique<SettingsRepository>(repos.storage);
        refresher = std::make_unique<guide::GuideRefresher>(service, settings.get());
        AppServices services = repos.services();
        services.guide = &service;
        services.guideRefresher = refresher.get();
        // Built after the two guide pointers are filled in, since the context takes its services
        // here.
        context = std::make_unique<AppContext>(services);
        bloc = context->contentBloc();
        // Must come before loadContents(): the first import is started by the refresher following
        // this load, not by a call of its own.
        refresher->follow(bloc, &repos.storage);
        QSignalSpy done(&service, &guide::GuideService::importFinished);
        QCoro::waitFor(bloc->loadContents(server.m3uUrl()));
        // The load status is tested first, so a playlist that failed to load returns at once
        // instead of waiting a minute for an import.
        if (bloc->state().status != ContentProcessStatus::LOADED || !done.wait(60000))
            return false;
        return done.last().at(0).value<guide::ImportResult>().ok;
    }
    ~GuideFixture() { appValues().isM3uPlaylist = false; }
    // Imports again and waits; the result's ok.
    bool reimport()
    {
        // A fresh spy for each call, so last() is the result of this import and not of an earlier
        // one.
        QSignalSpy done(&service, &guide::GuideService::importFinished);
        refresher->refreshNow();
        return done.wait(60000) && done.last().at(0).value<guide::ImportResult>().ok;
    }
};

class TestGuideSourcesController : public QObject {
    Q_OBJECT

private slots:
    // One panel is carried through all the steps, and they build on each other by row number: row
    // 0 is the playlist's guide, row 1 the user's file, row 2 the missing file.
    void sourcesAddToggleAndRefresh()
    {
        GuideFixture fx;
        QVERIFY(fx.start(QStringLiteral("guide-panel")));
        auto& server = fx.server;
        auto& repos = fx.repos;
        auto& service = fx.service;
        auto& context = *fx.context;
        ContentBloc* bloc = fx.bloc;
        QSignalSpy done(&service, &guide::GuideService::importFinished);

        GuideSourcesController panel;
        // Checks the model's signals and indexes during every later change, and reports a breach
        // as a test failure.
        QAbstractItemModelTester tester(&panel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        panel.setContext(&context);
        const QString header = server.baseUrl() + QStringLiteral("/xmltv/demo.xml.gz");
        QCOMPARE(column(panel, "address"), QStringList{header});
        QCOMPARE(column(panel, "origin"), QStringList{QStringLiteral("playlist")});
        QCOMPARE(column(panel, "sourceEnabled"), QStringList{QStringLiteral("true")});
        // The count is taken from the model, not fixed here; with a single source, the row's
        // detail and the panel's status must both show that same number.
        const int matched = column(panel, "matched").value(0).toInt();
        QVERIFY(matched > 0);
        QCOMPARE(column(panel, "detail").value(0), qtTrId("guide_source_matched").arg(matched));
        QCOMPARE(panel.status(), qtTrId("guide_source_matched").arg(matched));

        // Bad addresses are refused with a reason and change nothing.
        for (const QString& bad : {QStringLiteral(""), QStringLiteral("ftp://example.org/g.xml"),
                                   QStringLiteral("relative/guide.xml")}) {
            QVERIFY2(!panel.addSource(bad), qPrintable(bad));
            QVERIFY(!panel.addError().isEmpty());
            QCOMPARE(panel.count(), 1);
        }

        // A local file of the user's that names the first channel only.
        const ChannelPtr first = bloc->state().channels.at(0);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Rounds down to the full hour so that the programme is on air at now: for now = 7500,
        // 7500 % 3600 is 300, hour is 7200 and the programme runs from 7200 to 10800.
        const qint64 hour = now - now % 3600;
        // Writes an XMLTV time in UTC, whatever the zone of the machine: 7200 becomes
        // "19700101020000 +0000".
        auto stamp = [](qint64 t) {
            return QDateTime::fromSecsSinceEpoch(t, QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                   + " +0000";
        };
        const QString file = QDir(appValues().storagePath).filePath(QStringLiteral("mine.xml"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The id "mine" ties the programme to its channel element; the display name is the one
        // thing in the file that links it to the playlist.
        f.write("<?xml version=\"1.0\"?>\n<tv><channel id=\"mine\"><display-name>" + first->name().toString().toUtf8()
                + "</display-name></channel>\n<programme start=\"" + stamp(hour) + "\" stop=\"" + stamp(hour + 3600)
                + "\" channel=\"mine\"><title>My own show</title></programme></tv>\n");
        // Closing writes out what is still buffered, before the importer reads the file.
        f.close();
        // The spaces around the path must be dropped: the address column is compared with the bare
        // path next.
        QVERIFY(panel.addSource(QStringLiteral("  ") + file + QStringLiteral(" ")));
        QVERIFY(panel.addError().isEmpty());
        QCOMPARE(column(panel, "address"), (QStringList{header, file}));
        QCOMPARE(column(panel, "origin"), (QStringList{QStringLiteral("playlist"), QStringLiteral("user")}));
        QCOMPARE(panel.highlighted(), 1);
        QVERIFY(panel.addSource(file));  // listed already: not twice
        QCOMPARE(panel.count(), 2);

        // The header's guide off; refresh: only the user's file is imported.
        panel.toggle(0);
        QCOMPARE(column(panel, "sourceEnabled"), (QStringList{QStringLiteral("false"), QStringLiteral("true")}));
        const QList<UserGuideSource> stored = guide_sources::loadUserSources(repos.storage);
        // Two entries, though the user added one: switching off the playlist's own guide is
        // remembered as a stored entry for its address.
        QCOMPARE(stored.size(), 2);
        QVERIFY(stored.contains(UserGuideSource{header, false}));
        QVERIFY(stored.contains(UserGuideSource{file, true}));
        done.clear();
        QSignalSpy status(&panel, &GuideSourcesController::statusChanged);
        panel.refreshNow();
        // Checked before the event loop runs again, so the panel has to report the import as soon
        // as refreshNow() returns.
        QVERIFY(panel.importing());
        QCOMPARE(panel.status(), qtTrId("guide_import_running"));
        QVERIFY(done.wait(60000));
        const auto result = done.last().at(0).value<guide::ImportResult>();
        QVERIFY(result.ok);
        // A source switched off is left out of the result altogether, not listed as failed.
        QCOMPARE(result.sources.size(), 1);
        QCOMPARE(result.matchedChannels, 1);
        QTRY_COMPARE(panel.status(), qtTrId("guide_source_matched").arg(1));
        QCOMPARE(column(panel, "matched").value(1), QStringLiteral("1"));
        QCOMPARE(service.onAir(first->id().toString(), now)->title, QStringLiteral("My own show"));

        // A failing source: said in words, and the guide in use stays.
        const QString missing = QDir(appValues().storagePath).filePath(QStringLiteral("gone.xml"));
        // Accepted although no such file exists: adding does not look for the file, and the
        // failure shows at the import.
        QVERIFY(panel.addSource(missing));
        // With rows 0 and 1 both off, the missing file is the one source left, so the import as a
        // whole has to fail.
        panel.setSourceEnabled(1, false);
        done.clear();
        panel.refreshNow();
        QVERIFY(done.wait(60000));
        QVERIFY(!done.last().at(0).value<guide::ImportResult>().ok);
        // Filling in an empty reason leaves the fixed part of the message, trimmed of the space
        // before the reason. The status must begin with it, and the size check that follows proves
        // that a reason was added.
        QTRY_VERIFY(panel.status().startsWith(qtTrId("guide_import_failed").arg(QString()).trimmed()));
        QVERIFY(panel.status().size() > qtTrId("guide_import_failed").arg(QString()).size());
        QCOMPARE(service.onAir(first->id().toString(), now)->title, QStringLiteral("My own show"));

        // A new panel reads what was stored.
        GuideSourcesController again;
        again.setContext(&context);
        QCOMPARE(column(again, "address"), (QStringList{header, file, missing}));
        QCOMPARE(column(again, "sourceEnabled"),
                 (QStringList{QStringLiteral("false"), QStringLiteral("false"), QStringLiteral("true")}));
    }

    // A channel's own guide channel wins over the matching and lasts through
    // imports; "Match automatically" brings the matched one back.
    void manualMappingWinsAndLasts()
    {
        GuideFixture fx;
        QVERIFY(fx.start(QStringLiteral("guide-mapping")));
        // One moment serves all the lookups below, so a programme that ends while the imports run
        // cannot change the expected titles.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const ChannelList& channels = fx.bloc->state().channels;
        // Two channels with different programmes on air now.
        ChannelPtr a, b;
        std::optional<guide::GuideProgramme> onA, onB;
        // a is the first channel with something on air, b the next one whose title differs, as
        // equal titles would not show whose guide is in use. With News, News, Film, a is the first
        // channel and b the third.
        for (const ChannelPtr& c : channels) {
            const auto p = fx.service.onAir(c->id().toString(), now);
            if (!p)
                continue;
            if (!a) {
                a = c;
                onA = p;
            } else if (p->title != onA->title) {
                b = c;
                onB = p;
                break;
            }
        }
        QVERIFY(a && b);

        GuideChannelChooser chooser;
        QAbstractItemModelTester tester(&chooser, QAbstractItemModelTester::FailureReportingMode::QtTest);
        chooser.setContext(fx.context.get());
        chooser.setChannelId(a->id().toString());
        QVERIFY(chooser.count() > 2);
        QCOMPARE(chooser.chosenRow(), 0);  // automatic
        QCOMPARE(chooser.highlighted(), 0);
        QCOMPARE(chooser.data(chooser.index(0), GuideChannelChooser::AutomaticRole).toBool(), true);

        // The guide channel of b, found by searching for its id.
        const QString guideIdOfB = [&] {
            // Compared without regard to case, but returned as the database spells it, because the
            // row lookups below compare exactly.
            for (const guide::GuideChannelInfo& info : fx.service.database().guideChannels())
                if (info.xmltvId.compare(b->epgChannelId().toString(), Qt::CaseInsensitive) == 0)
                    return info.xmltvId;
            return QString();
        }();
        QVERIFY2(!guideIdOfB.isEmpty(), "b is matched by its tvg-id");
        // Upper case on purpose: the filter has to find the id whatever its case.
        chooser.setFilter(guideIdOfB.toUpper());
        const QStringList ids = column(chooser, "xmltvId");
        const int row = int(ids.indexOf(guideIdOfB));
        // Rejects both -1, not found, and 0, the automatic row, which would set no guide channel
        // by hand.
        QVERIFY(row > 0);
        QSignalSpy done(&fx.service, &guide::GuideService::importFinished);
        QVERIFY(chooser.choose(row));
        // The chosen row changes at once; the programmes follow when the import that choose() sets
        // off has finished.
        QCOMPARE(chooser.chosenRow(), row);
        QVERIFY(done.wait(60000));
        QVERIFY(done.last().at(0).value<guide::ImportResult>().ok);
        QCOMPARE(fx.service.onAir(a->id().toString(), now)->title, onB->title);

        // Through another import, and as a new chooser reads it.
        QVERIFY(fx.reimport());
        QCOMPARE(fx.service.onAir(a->id().toString(), now)->title, onB->title);
        GuideChannelChooser again;
        again.setContext(fx.context.get());
        again.setChannelId(a->id().toString());
        // This chooser has no filter, so the same guide channel may stand at another row than
        // before; it is recognised by its id instead.
        QVERIFY(again.chosenRow() > 0);
        QCOMPARE(again.highlighted(), again.chosenRow());
        QCOMPARE(again.data(again.index(again.chosenRow()), GuideChannelChooser::XmltvIdRole).toString(), guideIdOfB);

        // Automatic again.
        done.clear();
        QVERIFY(again.choose(0));
        QVERIFY(done.wait(60000));
        QCOMPARE(fx.service.onAir(a->id().toString(), now)->title, onA->title);
        QCOMPARE(again.chosenRow(), 0);
    }
};

// No window system is needed: the models are read directly, and the core application's event loop
// is enough for the spies and the awaited tasks.
QTEST_GUILESS_MAIN(TestGuideSourcesController)
#include "test_guide_sources_controller.moc"
