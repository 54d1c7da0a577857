// The guide grid's controller over a real guide database, without a window:
// the cells of the rows in view (programmes by duration, gaps as empty
// cells, a channel without a guide), moving by programme, by
// channel and by page, the time scrolling at the edge, back to now, a typed
// channel number, and reads bounded by what is in view.
#include "guide/guide_importer.h"
#include "guide/guide_service.h"
#include "guide_fixtures.h"
#include "guide_grid/guide_grid_controller.h"
#include "views/app/app_context.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace nv;
using namespace nv::guide;
using namespace nv::guide::test;

class TestGuideGridController : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    GuideService m_service;
    ChannelList m_channels;
    static constexpr qint64 kClock = kNow + 900;  // 00:15
    // 1440 pixels: three hours, 0.1333 pixels a second; five rows of 64.
    static constexpr qreal kWidth = 1440;
    static constexpr qreal kPps = kWidth / 10800.0;

    std::unique_ptr<GuideGridController> grid()
    {
        auto g = std::make_unique<GuideGridController>();
        g->setClock([] { return kClock; });
        g->setGuideService(&m_service);
        g->setChannels(m_channels);
        g->setViewport(kWidth, 5 * 64, 64);
        return g;
    }

    std::vector<GuideGridCell> cellsOf(GuideGridController& g, int slot)
    {
        std::vector<GuideGridCell> out;
        for (const GuideGridCell& c : g.cells()->items())
            if (c.slot == slot)
                out.push_back(c);
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QByteArray body = channelXml("a", {"A"});
        body += programmeXml({"a", kNow - 3600, kNow + 3600, "Long"});
        body += programmeXml({"a", kNow + 5400, kNow + 7200, "After gap"});
        body += programmeXml({"a", kNow + 6600, kNow + 9000, "Overlap"});
        PlaylistGuideInput in;
        in.channels = {channel("1", "A", "a"), channel("2", "B", "none")};
        for (int i = 0; i < 6; ++i) {
            const QByteArray id = "c" + QByteArray::number(i);
            body += channelXml(id, {id});
            body += programmeXml({id, kNow - 3600, kNow + 3 * 3600, "Show " + id});
            in.channels << channel(QString::number(i + 3), QString::fromLatin1(id), QString::fromLatin1(id));
        }
        const QString file = m_dir.filePath(QStringLiteral("g.xml"));
        QVERIFY(writeFile(file, xmltv(body)));
        in.sources = {file};
        const QString db = m_dir.filePath(QStringLiteral("guide.sqlite"));
        GuideImporter importer(db, in, ImportWindow{kNow, 7, 7});
        QVERIFY(importer.begin());
        importer.importFile(file, file);
        QVERIFY(importer.finish().ok);
        QVERIFY(m_service.openDatabase(db));
        for (const PlaylistChannel& c : in.channels) {
            ChannelModel::Values v;
            v.id = c.id;
            v.name = c.name;
            m_channels.append(ChannelModel::create(v));
        }
    }

    void cellsAndGaps()
    {
        auto g = grid();
        QCOMPARE(g->spanMinutes(), 180);
        QCOMPARE(g->viewStart(), kNow);
        QCOMPARE(g->visibleRows(), 5);
        QCOMPARE(g->rows()->rowCount(), 5);  // of 8 channels
        QCOMPARE(g->rows()->items()[0].name, QStringLiteral("A"));
        QCOMPARE(g->rows()->items()[0].number, 1);

        struct Expected {
            qint64 from, to;
            bool gap;
            const char* title;
        };
        const std::vector<Expected> a = {{0, 3600, false, "Long"},         // began before the view
                                         {3600, 5400, true, ""},
                                         // the import ends the earlier of two overlapping programmes
                                         {5400, 6600, false, "After gap"},
                                         {6600, 9000, false, "Overlap"},
                                         {9000, 10800, true, ""}};         // to the view's end
        const auto row = cellsOf(*g, 0);
        QCOMPARE(row.size(), a.size());
        for (size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(row[i].x, a[i].from * kPps);
            QCOMPARE(row[i].width, (a[i].to - a[i].from) * kPps);
            QCOMPARE(row[i].gap, a[i].gap);
            QCOMPARE(row[i].title, QString::fromLatin1(a[i].title));
        }
        QVERIFY(row[0].onAir && row[0].clippedStart && row[0].focused);
        QVERIFY(!row[2].onAir && !row[2].past);
        // No guide: one empty cell across.
        const auto none = cellsOf(*g, 1);
        QCOMPARE(none.size(), size_t(1));
        QVERIFY(none[0].gap);
        QCOMPARE(none[0].width, kWidth);
        // Half-hour marks, the now line.
        QCOMPARE(g->marks().size(), 6);
        QCOMPARE(g->nowX(), 900 * kPps);
        QCOMPARE(g->focusTitle(), QStringLiteral("Long"));
        QVERIFY(g->focusOnAir());
    }

    void keys()
    {
        auto g = grid();
        QSignalSpy reminder(g.get(), &GuideGridController::reminderRequested);
        const QList<std::pair<int, QString>> along = {{Qt::Key_Right, QString()},
                                                      {Qt::Key_Right, QStringLiteral("After gap")},
                                                      {Qt::Key_Right, QStringLiteral("Overlap")},
                                                      {Qt::Key_Left, QStringLiteral("After gap")}};
        for (const auto& [key, title] : along) {
            QVERIFY(g->key(key));
            QCOMPARE(g->focusTitle(), title);
            QCOMPARE(g->viewStart(), kNow);
        }
        // A future programme: Enter asks for a reminder.
        QVERIFY(g->key(Qt::Key_Return));
        QCOMPARE(reminder.count(), 1);
        QCOMPARE(reminder.at(0).at(1).toLongLong(), kNow + 5400);
        // At the edge the time scrolls by an hour.
        g->key(Qt::Key_Right);
        g->key(Qt::Key_Right);
        QCOMPARE(g->viewStart(), kNow);
        g->key(Qt::Key_Right);
        QCOMPARE(g->viewStart(), kNow + 3600);
        g->key(Qt::Key_Home);
        QCOMPARE(g->viewStart(), kNow);
        QCOMPARE(g->focusTitle(), QStringLiteral("Long"));
        g->key(Qt::Key_Left);  // before the view
        QCOMPARE(g->viewStart(), kNow - 3600);

        // By channel and by page; only the rows in view are read, once a step.
        g->key(Qt::Key_Home);
        g->key(Qt::Key_Down);
        QCOMPARE(g->focusedRow(), 1);
        QCOMPARE(g->focusTitle(), QString());  // no guide
        const int reads = g->queries();
        g->key(Qt::Key_PageDown);
        QCOMPARE(g->focusedRow(), 6);
        QCOMPARE(g->firstRow(), 3);  // the last page
        QCOMPARE(g->rows()->rowCount(), 5);
        QCOMPARE(g->queries(), reads + 1);
        QCOMPARE(g->focusTitle(), QStringLiteral("Show c4"));
        g->key(Qt::Key_PageUp);
        QCOMPARE(g->focusedRow(), 1);
        QCOMPARE(g->firstRow(), 0);
        g->key(Qt::Key_Up);
        g->key(Qt::Key_Up);
        QCOMPARE(g->focusedRow(), 0);

        // A typed channel number.
        QVERIFY(g->key(Qt::Key_8));
        QCOMPARE(g->typedNumber(), QStringLiteral("8"));
        QVERIFY(g->key(Qt::Key_Return));
        QCOMPARE(g->focusedRow(), 7);
        QCOMPARE(g->focusTitle(), QStringLiteral("Show c5"));
        QVERIFY(!g->key(Qt::Key_Tab));
    }

    void wheelAndClicks()
    {
        auto g = grid();
        g->wheel(0, -120, false);
        QCOMPARE(g->firstRow(), 1);
        QCOMPARE(g->focusedRow(), 1);  // kept in view
        g->wheel(0, 120, false);
        QCOMPARE(g->firstRow(), 0);
        g->wheel(0, -120, true);
        QCOMPARE(g->viewStart(), kNow + 1800);
        g->wheel(0, 120, true);
        QCOMPARE(g->viewStart(), kNow);
        // A click focuses a cell; the channel column focuses what is on air.
        const auto& cells = g->cells()->items();
        int afterGap = -1;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].title == QLatin1String("After gap"))
                afterGap = int(i);
        QVERIFY(afterGap >= 0);
        g->clickCell(afterGap);
        QCOMPARE(g->focusTitle(), QStringLiteral("After gap"));
        g->clickChannel(2);
        QCOMPARE(g->focusedRow(), 2);
        QCOMPARE(g->focusTitle(), QStringLiteral("Show c0"));
    }
};

QTEST_MAIN(TestGuideGridController)
#include "test_guide_grid_controller.moc"
