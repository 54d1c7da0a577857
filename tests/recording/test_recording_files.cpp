// Recording file names: what a channel or programme name may not bring into
// a path, and that no file is ever overwritten.
#include "recording/recording_files.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace nv;
namespace F = nv::RecordingFiles;

namespace {

// Checks the helpers that turn channel and programme names into recording files. safePart rewrites
// one piece of a name, fileName joins the pieces with the start time, reserveUniquePath claims a
// free name in a folder, and containerOf and sidecarPath work from the finished name. Only the
// reserving test touches the disk; the others compare strings.
struct SafeCase {
    const char* in;
    const char* out;
};

class SafePart : public ::testing::TestWithParam<SafeCase> {};

TEST_P(SafePart, ReplacesWhatAPathMustNotHold)
{
    // Both sides are read as UTF-8, since some cases hold Cyrillic or Japanese text that has to
    // come through unchanged.
    EXPECT_EQ(F::safePart(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}

// Each forbidden character becomes one underscore and leading dots are dropped: "../../etc/passwd"
// first gives ".._.._etc_passwd", then "_.._etc_passwd". A name with nothing left, such as "..",
// falls back to "Recording".
INSTANTIATE_TEST_SUITE_P(
    Names, SafePart,
    ::testing::Values(SafeCase{"News 24", "News 24"}, SafeCase{"../../etc/passwd", "_.._etc_passwd"},
                      SafeCase{"..", "Recording"}, SafeCase{".hidden", "hidden"}, SafeCase{"a/b\\c", "a_b_c"},
                      SafeCase{"tab\there\nline", "tab_here_line"}, SafeCase{"Q: \"what?\" <1|2>*", "Q_ _what__ _1_2__"},
                      SafeCase{"", "Recording"}, SafeCase{"  spaced   out  ", "spaced out"},
                      SafeCase{"Первый канал", "Первый канал"}, SafeCase{"ニュース", "ニュース"},
                      SafeCase{"bidi\xE2\x80\xAE" "gpj.ts", "bidi_gpj.ts"}));

TEST(RecordingFiles, NameHasChannelProgrammeAndLocalStart)
{
    // The system's own time zone is used because the name shows local time, so the expected 20-05
    // holds on any machine.
    const QDateTime start(QDate(2026, 3, 4), QTime(20, 5), QTimeZone::systemTimeZone());
    EXPECT_EQ(F::fileName(QStringLiteral("Sport/1"), QStringLiteral("Final: A vs B"), start, F::Container::MpegTs),
              QStringLiteral("Sport_1 - Final_ A vs B - 2026-03-04 20-05.ts"));
    // Without a programme its part and its separator are both left out.
    EXPECT_EQ(F::fileName(QStringLiteral("Film"), QString(), start, F::Container::Matroska),
              QStringLiteral("Film - 2026-03-04 20-05.mkv"));
    // Very long titles are cut so that the name stays under the file system's limit.
    const QString longName = F::fileName(QString(300, QLatin1Char('x')), QString(300, QChar(0x30CB)), start,
                                         F::Container::MpegTs);
    // Counted in bytes, not characters: each of the 300 katakana letters takes three bytes in
    // UTF-8.
    EXPECT_LT(longName.toUtf8().size(), 255);
}

TEST(RecordingFiles, NeverOverwrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first call leaves an empty file behind, which is what makes the second call move on to
    // "(2)".
    const QString first = F::reserveUniquePath(dir.path(), QStringLiteral("A - B.ts"));
    const QString second = F::reserveUniquePath(dir.path(), QStringLiteral("A - B.ts"));
    // A sidecar left alone also keeps its name taken.
    QFile side(QDir(dir.path()).filePath(QStringLiteral("A - B (3).ts.json")));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    side.close();
    // No media file is numbered 3, yet its sidecar exists, so the search goes on to 4.
    const QString fourth = F::reserveUniquePath(dir.path(), QStringLiteral("A - B.ts"));
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("A - B.ts"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("A - B (2).ts"));
    EXPECT_EQ(QFileInfo(fourth).fileName(), QStringLiteral("A - B (4).ts"));
    EXPECT_TRUE(QFile::exists(second));
    // A folder that cannot be made gives no path.
    EXPECT_TRUE(F::reserveUniquePath(QStringLiteral("/proc/none/here"), QStringLiteral("x.ts")).isEmpty());
}

TEST(RecordingFiles, ContainerFollowsTheExtension)
{
    EXPECT_EQ(F::containerOf(QStringLiteral("a.MKV")), F::Container::Matroska);
    EXPECT_EQ(F::containerOf(QStringLiteral("a.ts")), F::Container::MpegTs);
    // An extension other than mkv, here mp4, falls back to MPEG-TS.
    EXPECT_EQ(F::containerOf(QStringLiteral("a.mp4")), F::Container::MpegTs);
    // The suffix is added to the full name, so a.ts and a.mkv get separate sidecars.
    EXPECT_EQ(F::sidecarPath(QStringLiteral("/x/a.ts")), QStringLiteral("/x/a.ts.json"));
}

}  // namespace
