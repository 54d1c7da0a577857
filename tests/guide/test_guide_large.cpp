// A guide of 1 GB (uncompressed), generated as it is read: the import must
// stream it, with the whole process staying under 100 MB resident.
#include "guide/guide_database.h"
#include "guide/guide_importer.h"
#include "guide_fixtures.h"
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace nv::guide;
using namespace nv::guide::test;

namespace {

// On Linux ru_maxrss is in kilobytes and is a high-water mark for the whole process: it never
// falls again, so memory used by anything that ran earlier in the same process counts too.
qint64 peakResidentKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

TEST(GuideLarge, OneGigabyteStreamsInBoundedMemory)
{
    // With one programme an hour in every channel, 14 days come to 2000 * 14 * 24 = 672,000
    // programmes. The check further down allows 4,000 either way, two per channel.
    constexpr int kChannels = 2000;
    constexpr qint64 kTarget = qint64(1) << 30;
    const QByteArray filler = QByteArray("A long description that pads the guide the way real ones are padded. ").repeated(3);
    QTemporaryDir dir;
    PlaylistGuideInput in;
    for (int c = 0; c < kChannels; ++c)
        in.channels << channel(QString::number(c), QStringLiteral("Channel %1").arg(c), QStringLiteral("ch%1.tv").arg(c));
    GuideImporter imp(dir.filePath(QStringLiteral("g.sqlite")), in, ImportWindow{kNow, 7, 7});
    ASSERT_TRUE(imp.begin());
    imp.startSource(QStringLiteral("generated"));

    QElapsedTimer timer;
    timer.start();
    QByteArray chunk = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (int c = 0; c < kChannels; ++c)
        chunk += channelXml("ch" + QByteArray::number(c) + ".tv", {"Channel " + QByteArray::number(c)});
    qint64 total = 0;
    // A programme takes a little over 300 bytes, so 1 GB is reached after roughly 1,500 hourly
    // slots, some 60 days. Starting 40 days back puts programmes on both sides of the 7-day
    // window, which the import has to drop.
    const qint64 base = kNow - 40 * 86400;
    // The target is tested between slots only, so the last hour is complete for every channel.
    // Bytes still waiting in the chunk are not in the total yet.
    for (qint64 slot = 0; total < kTarget; ++slot) {
        for (int c = 0; c < kChannels; ++c) {
            const qint64 start = base + slot * 3600;
            chunk += "<programme start=\"" + xmltvTime(start) + "\" stop=\"" + xmltvTime(start + 3600) + "\" channel=\"ch"
                     + QByteArray::number(c) + ".tv\"><title>Programme " + QByteArray::number(slot) + "</title><desc>"
                     + filler + "</desc></programme>\n";
            // Pieces of about 1 MB keep the test's own buffer small; it is part of the resident
            // size being measured.
            if (chunk.size() >= (1 << 20)) {
                total += chunk.size();
                ASSERT_TRUE(imp.push(chunk));
                chunk.clear();
            }
        }
    }
    chunk += "</tv>\n";
    total += chunk.size();
    ASSERT_TRUE(imp.push(chunk));
    imp.endSource();
    const ImportResult r = imp.finish();
    const double seconds = double(timer.elapsed()) / 1000.0;
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.matchedChannels, kChannels);
    // 14 days of hourly programmes per channel, give or take the edges.
    EXPECT_NEAR(double(r.sources[0].programmes), double(kChannels) * 14 * 24, kChannels * 2.0);
    const qint64 peakMb = peakResidentKb() / 1024;
    std::printf("[ guide ] %.0f MB imported in %.1f s (%.0f MB/s), %lld programmes kept, peak resident %lld MB\n",
                double(total) / 1e6, seconds, double(total) / 1e6 / seconds, qlonglong(r.sources[0].programmes),
                qlonglong(peakMb));
    EXPECT_LT(peakMb, 100);
    GuideDatabase d;
    ASSERT_TRUE(d.open(dir.filePath(QStringLiteral("g.sqlite"))));
    // Slot 960 (40 * 24) starts exactly at kNow, so one second later the last channel must have a
    // programme on air.
    EXPECT_TRUE(d.onAir(QStringLiteral("1999"), kNow + 1, 0));
}
