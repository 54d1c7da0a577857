// nuvarro-cli guide as a program of its own: its JSON, its failures, and
// a kill -9 in the middle of an import, which must leave the old guide.
#include "guide/guide_database.h"
#include "guide_fixtures.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace nv::guide;
using namespace nv::guide::test;

namespace {

struct CliRun {
    int status = -1;
    QByteArray out, err;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// Programme rows in the file, of every generation, finished or not.
qint64 programmeRows(const QString& db)
{
    SqliteDb peek;
    if (!peek.open(db, false))
        return -1;
    QList<QByteArray> tables;
    Statement t = peek.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name GLOB 'programmes_[0-9]*'");
    while (t.step() == SQLITE_ROW)
        tables << t.bytes(0);
    qint64 rows = 0;
    for (const QByteArray& name : tables) {
        Statement c = peek.prepare(("SELECT count(*) FROM " + name).constData());
        if (c.step() == SQLITE_ROW)
            rows += c.integer(0);
    }
    return rows;
}

CliRun cli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), QStringList{QStringLiteral("guide")} + args);
    p.waitForFinished(120000);
    return CliRun{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
               p.readAllStandardError()};
}

class GuideCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QString playlist(const QString& header)
    {
        const QByteArray m3u = "#EXTM3U " + header.toUtf8() + "\n"
                               "#EXTINF:-1 tvg-id=\"one.uk\" tvg-name=\"One\" group-title=\"News\",One\n"
                               "http://example.invalid/1.ts\n"
                               "#EXTINF:-1 tvg-id=\"two.uk\" tvg-shift=\"-1.5\" group-title=\"News\",Two\n"
                               "http://example.invalid/2.ts\n"
                               "#EXTINF:-1 tvg-id=\"none\" group-title=\"News\",Three\n"
                               "http://example.invalid/3.ts\n";
        const QString p = path(QStringLiteral("list.m3u"));
        EXPECT_TRUE(writeFile(p, m3u));
        return p;
    }
    QString guide(const QByteArray& prefix, int hours = 2)
    {
        QByteArray body = channelXml("one.uk", {"One"}) + channelXml("two.uk", {"Two"});
        for (const char* ch : {"one.uk", "two.uk"})
            for (int h = 0; h < hours; ++h)
                body += programmeXml({ch, kNow + h * 3600, kNow + (h + 1) * 3600, prefix + ' ' + ch + ' ' + QByteArray::number(h)});
        const QString p = path(QString::fromLatin1(prefix) + QStringLiteral(".xml.gz"));
        EXPECT_TRUE(writeFile(p, gzip(xmltv(body))));
        return p;
    }
};

}  // namespace

TEST_F(GuideCliTest, OnAirForEveryChannel)
{
    const QString g = guide("Show", 4);
    const QString list = playlist(QStringLiteral("x-tvg-url=\"%1\" tvg-shift=\"1\"").arg(g));
    const CliRun r = cli({QStringLiteral("--playlist"), list, QStringLiteral("at"), QString::number(kNow + 3600 + 60)});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject expected = QJsonDocument::fromJson(QStringLiteral(
        R"({"sources":[{"url":"%1","channels":2,"programmes":8,"matched":2}],
            "channels":[{"id":"0","name":"One","programme":{"title":"Show one.uk 0","start":%2,"stop":%3}},
                        {"id":"1","name":"Two","programme":{"title":"Show two.uk 2","start":%4,"stop":%5}},
                        {"id":"2","name":"Three","programme":null}]})")
        .arg(g).arg(kNow + 3600).arg(kNow + 7200).arg(kNow + 7200 - 5400).arg(kNow + 10800 - 5400).toUtf8()).object();
    EXPECT_EQ(r.json(), expected) << r.out.toStdString();
}

TEST_F(GuideCliTest, OneChannelWithExtraSourceAndOffset)
{
    const QString list = playlist(QString());
    const QString g = guide("Extra", 3);
    const CliRun r = cli({QStringLiteral("--playlist"), list, QStringLiteral("--source"), g, QStringLiteral("--offset"),
                       QStringLiteral("0.5"), QStringLiteral("--db"), path(QStringLiteral("kept.sqlite")),
                       QStringLiteral("channel"), QStringLiteral("0"), QStringLiteral("--from"), QString::number(kNow),
                       QStringLiteral("--to"), QString::number(kNow + 2 * 3600)});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject ch = r.json().value(QStringLiteral("channel")).toObject();
    EXPECT_EQ(ch.value(QStringLiteral("id")).toString(), QStringLiteral("0"));
    const QJsonArray list2 = ch.value(QStringLiteral("programmes")).toArray();
    ASSERT_EQ(list2.size(), 2);  // 00:30-01:30 and 01:30-02:30 overlap [0, 2 h)
    EXPECT_EQ(list2[0].toObject().value(QStringLiteral("start")).toInteger(), kNow + 1800);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("kept.sqlite"))));
}

TEST_F(GuideCliTest, FailuresSayWhyWithoutCredentials)
{
    const QString list = playlist(QStringLiteral("url-tvg=\"http://user:secret@127.0.0.1:1/xmltv.php?username=user&password=secret\""));
    const CliRun r = cli({QStringLiteral("--playlist"), list, QStringLiteral("at"), QString::number(kNow)});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.json().contains(QStringLiteral("error"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("secret")) << r.out.toStdString();
    EXPECT_FALSE(r.err.contains("secret")) << r.err.toStdString();
    const CliRun none = cli({QStringLiteral("--playlist"), playlist(QString()), QStringLiteral("at"), QString::number(kNow)});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.json().contains(QStringLiteral("error")));
    EXPECT_EQ(cli({QStringLiteral("at"), QStringLiteral("1")}).status, 2);
}

TEST_F(GuideCliTest, KillDuringImportKeepsTheOldGuide)
{
    const QString db = path(QStringLiteral("guide.sqlite"));
    const QString list = playlist(QString());
    const CliRun first = cli({QStringLiteral("--playlist"), list, QStringLiteral("--source"), guide("Old"),
                           QStringLiteral("--db"), db, QStringLiteral("at"), QString::number(kNow + 60)});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();

    // The next import reads a pipe that this test fills: the import is
    // surely under way, with batches committed, when it is killed.
    const QString fifo = path(QStringLiteral("guide.pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess child;
    child.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"),
                {QStringLiteral("guide"), QStringLiteral("--playlist"), list, QStringLiteral("--source"), fifo,
                 QStringLiteral("--db"), db, QStringLiteral("at"), QString::number(kNow + 60)});
    ASSERT_TRUE(child.waitForStarted());
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
    ASSERT_GE(fd, 0);
    QByteArray doc = "<?xml version=\"1.0\"?>\n<tv>\n" + channelXml("one.uk", {"One"});
    for (int i = 0; i < 150000; ++i)
        doc += programmeXml({"one.uk", kNow - 86400 + i * 4, kNow - 86400 + i * 4 + 4, "New"});
    for (qsizetype at = 0; at < doc.size();) {
        const ssize_t n = ::write(fd, doc.constData() + at, size_t(std::min<qsizetype>(doc.size() - at, 65536)));
        ASSERT_GT(n, 0);
        at += n;
    }
    // Rows of the unfinished import are on disk already...
    EXPECT_GT(programmeRows(db), 4);
    child.kill();  // SIGKILL
    ASSERT_TRUE(child.waitForFinished());
    ::close(fd);
    {
        // ...yet the guide in use is the old one.
        GuideDatabase d;
        ASSERT_TRUE(d.open(db));
        const auto p = d.onAir(QStringLiteral("0"), kNow + 60, 0);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->title, QStringLiteral("Old one.uk 0"));
    }
    // The next import succeeds and leaves no trace of the killed one.
    const CliRun again = cli({QStringLiteral("--playlist"), list, QStringLiteral("--source"), guide("Again"),
                           QStringLiteral("--db"), db, QStringLiteral("at"), QString::number(kNow + 60)});
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(programmeRows(db), 4);
}
