// The guide database's reads over a generated guide of 20,000 channels with
// a day of programmes each (about 500,000 programmes), imported through the
// real importer. Each figure is the median (and worst) of repeated runs, with
// a baseline of the same run beside it (now/next also its first, cold call):
//   now/next for 20,000 channels   vs  20,000 trivial statements (the cost of asking at all)
//   one channel's day              vs  one trivial statement
//   title search per keystroke     vs  a LIKE scan of every title for the same text
#include "guide/guide_database.h"
#include "guide/guide_importer.h"
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <cstdio>

using namespace nv::guide;

namespace {

constexpr int kChannels = 20000;
// The reads take their times from this constant and not from the system clock, so each run asks
// about the same moments.
constexpr qint64 kNow = 1767225600 + 12 * 3600;  // midday of the generated day

QByteArray stamp(qint64 t)
{
    // Formatted in UTC to agree with the fixed offset: kNow becomes "20260101120000 +0000".
    return QDateTime::fromSecsSinceEpoch(t, QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
           + " +0000";
}

struct Stats {
    double median = 0, worst = 0;
};

// Calls fn with the run number, 0 to runs - 1, so a caller can vary its question. Needs at least
// one run, as an empty list has no middle or last element. 21 runs give the sorted element 10; an
// even count gives the upper of the two middle ones.
template <class Fn>
Stats measure(int runs, Fn fn)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn(i);
        ms << double(t.nsecsElapsed()) / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.last()};
}

}  // namespace

int main()
{
    static const char* const words[] = {"Morning", "News", "Match", "Weather", "Kids", "Movie", "Night", "Show",
                                        "Live", "Sport", "Music", "Cooking", "Travel", "History", "Science",
                                        "Comedy", "Drama", "Talk", "Quiz", "Nature", "Ночь", "Новости", "Café",
                                        "Documentary", "Documentaries"};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guide.sqlite"));
    PlaylistGuideInput in;
    // The third value, "c" and the number, is spelled like the channel id in the XML below.
    for (int c = 0; c < kChannels; ++c)
        in.channels << PlaylistChannel{QString::number(c), QStringLiteral("C%1").arg(c), QStringLiteral("c%1").arg(c), {}, {}};
    QElapsedTimer importTimer;
    // Runs until the summary is printed, so the import time includes building the XML text.
    importTimer.start();
    {
        GuideImporter imp(path, in, ImportWindow{kNow, 7, 7});
        if (!imp.begin())
            return 1;
        imp.startSource(QStringLiteral("generated"));
        // The fixed seed repeats the same lengths and titles on each run.
        QRandomGenerator rnd(21);
        QByteArray chunk = "<?xml version=\"1.0\"?>\n<tv>\n";
        const qint64 day = kNow - 12 * 3600;
        for (int c = 0; c < kChannels; ++c) {
            chunk += "<channel id=\"c" + QByteArray::number(c) + "\"><display-name>C" + QByteArray::number(c)
                     + "</display-name></channel>\n";
            // Only the start is held within the day: a programme starting at 23:30 may end as late
            // as 01:00.
            for (qint64 t = day; t < day + 86400;) {
                // 30, 60 or 90 minutes, an hour on average, which gives about 24 programmes a
                // channel.
                const qint64 length = 1800 + 1800 * qint64(rnd.bounded(3));
                QByteArray title;
                for (int w = 0, n = 2 + int(rnd.bounded(3)); w < n; ++w)
                    title += (w ? " " : "") + QByteArray(words[rnd.bounded(int(std::size(words)))]);
                chunk += "<programme start=\"" + stamp(t) + "\" stop=\"" + stamp(t + length) + "\" channel=\"c"
                         + QByteArray::number(c) + "\"><title>" + title + "</title></programme>\n";
                t += length;
            }
            // Tested once per channel, so a chunk can pass 1 MiB by up to one channel's text and
            // ends between elements.
            if (chunk.size() > (1 << 20)) {
                imp.push(chunk);
                chunk.clear();
            }
        }
        chunk += "</tv>\n";
        imp.push(chunk);
        imp.endSource();
        const ImportResult r = imp.finish();
        if (!r.ok) {
            std::fprintf(stderr, "import failed: %s\n", qPrintable(r.error));
            return 1;
        }
        // A missing -wal file has size 0 and adds nothing.
        std::printf("guide: %d channels, %lld programmes, imported in %.1f s, file %.1f MB\n", kChannels,
                    qlonglong(r.sources[0].programmes), double(importTimer.elapsed()) / 1000.0,
                    double(QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size()) / 1e6);
    }

    GuideDatabase db;
    db.open(path);
    QStringList ids;
    for (int c = 0; c < kChannels; ++c)
        ids << QString::number(c);
    SqliteDb raw;
    raw.open(path, false);
    // Prepared once, outside the timing, and reads no table, so the baseline holds just stepping
    // and resetting.
    Statement trivial = raw.prepare("SELECT 1");

    int found = 0;
    // The first question after opening reads every channel; later ones,
    // minute by minute as a screen asks, reuse the answers that still hold.
    QElapsedTimer firstTimer;
    // Timed by hand, because inside measure the cold call would show only as the worst run.
    firstTimer.start();
    found = int(db.nowAndNext(ids, kNow, 0).size());
    const double first = double(firstTimer.nsecsElapsed()) / 1e6;
    // Asks from 12:00 to 12:20. Programmes change on the half hour, so 31 or more runs would reach
    // the change at 12:30.
    const Stats now = measure(21, [&](int i) { found = int(db.nowAndNext(ids, kNow + i * 60, 0).size()); });
    const Stats nowBase = measure(21, [&](int) {
        for (int c = 0; c < kChannels; ++c) {
            trivial.step();
            trivial.reset();
        }
    });
    std::printf("now/next, %d channels: first %.2f ms, then minute by minute median %.2f ms, worst %.2f ms (goal <= 20); "
                "baseline %.2f ms, ratio first %.1fx, then %.1fx\n",
                found, first, now.median, now.worst, nowBase.median, first / nowBase.median, now.median / nowBase.median);

    qsizetype rows = 0;
    const Stats dayOf = measure(1001, [&](int i) {
        // 7919 shares no factor with 20,000, so the 1001 runs ask for different channels: run 3
        // takes 23757 % 20000 = 3757.
        rows = db.programmes(QString::number((i * 7919) % kChannels), kNow - 12 * 3600, kNow + 12 * 3600, 0).size();
    });
    const Stats dayBase = measure(1001, [&](int) {
        trivial.step();
        trivial.reset();
    });
    std::printf("one channel's day (%lld programmes): median %.3f ms, worst %.3f ms (goal <= 1); baseline %.4f ms, ratio %.0fx\n",
                qlonglong(rows), dayOf.median, dayOf.worst, dayBase.median, dayOf.median / dayBase.median);

    // Typing "news", "match", "ночь", "travel history" and "documentary" key by key.
    QStringList keys;
    for (const char* word : {"news", "match", "ночь", "travel history", "documentary"}) {
        // Decoded before cutting, so that left() takes whole letters; "ночь" gives four keys, not
        // eight byte prefixes.
        const QString w = QString::fromUtf8(word);
        for (int n = 1; n <= w.size(); ++n)
            keys << w.left(n);
    }
    int hits = 0;
    // One run per key, so the median is taken across the 38 texts.
    const Stats search = measure(int(keys.size()), [&](int i) {
        hits = int(db.searchTitles(keys[i], kNow, kNow + 12 * 3600, 0, 200).size());
    });
    const QByteArray table = GuideDatabase::programmesTable(db.generation());
    // A table name cannot be a bound parameter, so it is joined into the text. The two time tests
    // keep programmes overlapping the window: one from 11:30 to 12:30 counts at 12:00.
    Statement like = raw.prepare(("SELECT count(*) FROM " + table + " WHERE title LIKE ? AND stop > ? AND start < ?").constData());
    const Stats scan = measure(int(keys.size()), [&](int i) {
        // The outer percent signs stay as LIKE wildcards: "news" becomes "%news%".
        like.bind(1, QStringLiteral("%%1%").arg(keys[i])).bind(2, kNow).bind(3, kNow + 12 * 3600);
        // count(*) yields a single row, so one step scans the whole table; the reset lets the next
        // key be bound.
        like.step();
        like.reset();
    });
    // A ratio below 1 means the search beat the scan.
    std::printf("title search per keystroke (%lld keys, up to 200 results): median %.2f ms, worst %.2f ms (goal <= 10); "
                "LIKE scan median %.2f ms, ratio %.2fx\n",
                qlonglong(keys.size()), search.median, search.worst, scan.median, search.median / scan.median);
    return 0;
}
