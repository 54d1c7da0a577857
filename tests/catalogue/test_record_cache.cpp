// The side file of catalogue records: what it gives back equals what the
// text gives, and any file that is not of the stored text (damaged, cut
// short, of another version or another text) is refused, so the text is read.
#include "models/json_list_reader.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/content/provider_lists.h"
#include "repositories/content/record_cache.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace nv;
namespace rc = nv::record_cache;

namespace {

// Loads a fixture by its path under NV_TEST_DATA. If that fails the test is marked as failed and
// goes on with empty data, since an ASSERT cannot be used where a value is returned.
QByteArray readData(const QString& name)
{
    QFile f(QStringLiteral(NV_TEST_DATA "/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(name);
    return f.readAll();
}

// Describes a text by its size and its CRC-32, the two values that tie a side file to the text it
// was made from. zlib takes the length as a 32-bit number, which is ample for the fixtures.
rc::Source sourceFor(const QByteArray& text)
{
    return {text.size(), quint32(crc32(0, reinterpret_cast<const Bytef*>(text.constData()), uInt(text.size())))};
}

// Compares field by field, so a failure names the field that differs. An ASSERT in here leaves
// only this helper; the calling test carries on with its next record.
void expectSameContent(const ContentModel& a, const ContentModel& b)
{
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.categoryId(), b.categoryId());
    EXPECT_EQ(a.title(), b.title());
    EXPECT_EQ(a.icon(), b.icon());
    EXPECT_EQ(a.rating(), b.rating());
    EXPECT_EQ(a.extension(), b.extension());
    EXPECT_EQ(a.added(), b.added());
    EXPECT_EQ(a.m3uUrl(), b.m3uUrl());
    EXPECT_EQ(a.trailer(), b.trailer());
    EXPECT_EQ(a.tmdb(), b.tmdb());
    EXPECT_EQ(a.liked(), b.liked());
    EXPECT_EQ(a.watched(), b.watched());
    EXPECT_EQ(a.progress(), b.progress());
    // The sizes must agree before the loop, because it indexes both lists by the length of the
    // first.
    ASSERT_EQ(a.seasons().size(), b.seasons().size());
    for (qsizetype i = 0; i < a.seasons().size(); ++i) {
        EXPECT_EQ(a.seasons()[i]->title(), b.seasons()[i]->title());
        EXPECT_EQ(a.seasons()[i]->cover(), b.seasons()[i]->cover());
        EXPECT_EQ(a.seasons()[i]->seasonNumber(), b.seasons()[i]->seasonNumber());
    }
    ASSERT_EQ(a.episods().size(), b.episods().size());
    // Episodes have favourite and watched marks of their own, so those are compared here as well
    // as on the series.
    for (qsizetype i = 0; i < a.episods().size(); ++i) {
        const EpisodModel& x = *a.episods()[i];
        const EpisodModel& y = *b.episods()[i];
        EXPECT_EQ(x.id(), y.id());
        EXPECT_EQ(x.seriesId(), y.seriesId());
        EXPECT_EQ(x.title(), y.title());
        EXPECT_EQ(x.icon(), y.icon());
        EXPECT_EQ(x.season(), y.season());
        EXPECT_EQ(x.extension(), y.extension());
        EXPECT_EQ(x.duration(), y.duration());
        EXPECT_EQ(x.overview(), y.overview());
        EXPECT_EQ(x.m3uUrl(), y.m3uUrl());
        EXPECT_EQ(x.liked(), y.liked());
        EXPECT_EQ(x.watched(), y.watched());
    }
}

void expectSameChannel(const ChannelModel& a, const ChannelModel& b)
{
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.name(), b.name());
    EXPECT_EQ(a.icon(), b.icon());
    EXPECT_EQ(a.extension(), b.extension());
    EXPECT_EQ(a.categoryId(), b.categoryId());
    EXPECT_EQ(a.m3uUrl(), b.m3uUrl());
    EXPECT_EQ(a.epgChannelId(), b.epgChannelId());
    EXPECT_EQ(a.tvgName(), b.tvgName());
    EXPECT_EQ(a.tvgShiftHours(), b.tvgShiftHours());
    EXPECT_EQ(a.tvArchived(), b.tvArchived());
    EXPECT_EQ(a.liked(), b.liked());
    EXPECT_EQ(a.watched(), b.watched());
    EXPECT_EQ(a.channelNumber(), b.channelNumber());
    // Both must have catch-up data or both must lack it. Only after this check is it sound to test
    // one pointer and then read through both.
    ASSERT_EQ(a.catchup() != nullptr, b.catchup() != nullptr);
    if (a.catchup()) {
        EXPECT_EQ(a.catchup()->mode, b.catchup()->mode);
        EXPECT_EQ(a.catchup()->days, b.catchup()->days);
        EXPECT_EQ(a.catchup()->correctionHours, b.catchup()->correctionHours);
        EXPECT_EQ(a.catchup()->shiftHours, b.catchup()->shiftHours);
        EXPECT_EQ(a.catchup()->source, b.catchup()->source);
    }
    ASSERT_EQ(a.sourceCount(), b.sourceCount());
    // Sources are compared by position, as their order matters: the first is the channel's main
    // address and the others are its backups.
    for (int i = 0; i < a.sourceCount(); ++i) {
        const StreamSource x = a.source(i);
        const StreamSource y = b.source(i);
        EXPECT_EQ(x.url, y.url);
        EXPECT_EQ(x.headers.userAgent, y.headers.userAgent);
        EXPECT_EQ(x.headers.referrer, y.headers.referrer);
        EXPECT_EQ(x.headers.origin, y.headers.origin);
        EXPECT_EQ(x.headers.extra, y.headers.extra);
    }
}

void expectSameCategories(const CategoryList& a, const CategoryList& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->id(), b[i]->id());
        EXPECT_EQ(a[i]->title(), b[i]->title());
    }
}

// Compares the result of a parse with what was read back, by position throughout, so a changed
// order counts as a difference. Each size is asserted before its loop, which keeps the indexes
// valid in both lists.
void expectSameLists(const CatalogueLists& a, const CatalogueLists& b)
{
    expectSameCategories(a.movieCategories, b.movieCategories);
    expectSameCategories(a.seriesCategories, b.seriesCategories);
    expectSameCategories(a.channelCategories, b.channelCategories);
    ASSERT_EQ(a.movies.size(), b.movies.size());
    for (qsizetype i = 0; i < a.movies.size(); ++i)
        expectSameContent(*a.movies[i], *b.movies[i]);
    ASSERT_EQ(a.series.size(), b.series.size());
    for (qsizetype i = 0; i < a.series.size(); ++i)
        expectSameContent(*a.series[i], *b.series[i]);
    ASSERT_EQ(a.channels.size(), b.channels.size());
    for (qsizetype i = 0; i < a.channels.size(); ++i)
        expectSameChannel(*a.channels[i], *b.channels[i]);
    // The guide addresses and the guide's time shift belong to the playlist as a whole, not to a
    // record, and have to survive in the file too.
    EXPECT_EQ(a.guideSources, b.guideSources);
    EXPECT_EQ(a.guideShiftHours, b.guideShiftHours);
}

// Personal lists naming some of the fixture's records, so the merge on
// reading is checked too.
PersonalLists someFavourites(const CatalogueLists& lists)
{
    QStringList channels, movies, series, episodes;
    // Takes every seventh channel, so 0, 7, 14 and so on. The record at 0 is always among them,
    // which means that even a short list has a marked record, and a longer one has marked and
    // unmarked ones.
    for (qsizetype i = 0; i < lists.channels.size(); i += 7)
        channels << lists.channels[i]->id().toString();
    for (qsizetype i = 0; i < lists.movies.size(); i += 5)
        movies << lists.movies[i]->id().toString();
    for (qsizetype i = 0; i < lists.series.size(); i += 3) {
        series << lists.series[i]->id().toString();
        // Watched episodes are keyed by series id and episode id joined with a dash, so series 3
        // and episode 12 give "3-12".
        for (const EpisodPtr& e : lists.series[i]->episods())
            episodes << e->seriesId().toString() + QLatin1Char('-') + e->id().toString();
    }
    PersonalLists p;
    p.favoriteChannels = IdSet(channels);
    // Only the first half of the favourite channels is also watched. That lets a mix-up of the two
    // marks show; with 10 favourites, 5 have both marks and 5 have one.
    p.watchedChannels = IdSet(channels.mid(0, channels.size() / 2));
    p.favoriteMovies = IdSet(movies);
    p.favoriteSeries = IdSet(series);
    p.watchedEpisods = IdSet(episodes);
    return p;
}

}  // namespace

// A real playlist: every record read back from its side file equals the
// record read from the text, with the personal lists merged the same way,
// for both ways of reading backups.
TEST(RecordCache, RealPlaylistReadsBackAsFromItsText)
{
    // The playlists differ in size and content, so that live channels, movies and series with
    // episodes all pass through the file.
    for (const char* name : {"m3u/real-large.m3u", "m3u/real-small.m3u", "m3u/movies_and_series.m3u",
                             "m3u/cases/iptv-playlist-parser__base.m3u"}) {
        SCOPED_TRACE(name);
        const QByteArray text = readData(QString::fromLatin1(name));
        for (bool grouped : {false, true}) {
            M3uOptions options;
            options.groupBackups = grouped;
            // The first parse only supplies ids for the personal lists. It uses the same options
            // as the others because grouping changes which channels exist.
            const PersonalLists personal = someFavourites(parseM3uText(text, {}, options));
            const CatalogueLists fromText = parseM3uText(text, personal, options);
            // Two empty results would be equal as well, so the fixture must supply at least
            // channels or movies.
            ASSERT_FALSE(fromText.channels.isEmpty() && fromText.movies.isEmpty());
            // The file is made from a parse without personal lists, and decode merges them in when
            // reading. Favourites can therefore change without the file being written again. The
            // grouping flag is stored as the variant, since the same text gives different records
            // with and without it.
            const QByteArray file = rc::encode(parseM3uText(text, {}, options), rc::Kind::M3u, grouped, sourceFor(text));
            const std::optional<CatalogueLists> fromFile =
                rc::decode(file, rc::Kind::M3u, grouped, sourceFor(text), personal);
            ASSERT_TRUE(fromFile.has_value());
            expectSameLists(fromText, *fromFile);
            // Texts are kept once each; the records add their places.
            EXPECT_LT(file.size(), 2 * text.size());
        }
    }
}

// Provider lists: movies with their resume fractions, channels, categories.
TEST(RecordCache, ProviderListsReadBackAsFromTheirText)
{
    // Follows the course of the playlist test for single provider lists: build plain, encode,
    // decode with personal lists, and compare with a build that had those lists from the start.
    JsonListReader reader;
    QByteArray vod = readData(QStringLiteral("provider/real/tnt/get_vod_streams.json"));
    PersonalLists personal;
    const auto plain = provider::buildContents(reader, vod, ContentsType::movie, {});
    ASSERT_TRUE(plain && !plain->isEmpty());
    personal.favoriteMovies = IdSet({(*plain)[0]->id().toString()});
    // The part after the dash is the fraction watched, so this movie must come back with a
    // progress of 0.25.
    personal.continueMovies = ResumeMap({(*plain)[0]->id().toString() + QStringLiteral("-0.25")});
    const auto fromText = provider::buildContents(reader, vod, ContentsType::movie, personal);
    CatalogueLists forFile;
    forFile.movies = *plain;
    // The 7 is an arbitrary checksum. decode is given only this description and never the text, so
    // all that matters is that writing and reading use the same one.
    const rc::Source source{vod.size(), 7};
    // For provider files the variant is the type of content, where playlists use it for the
    // grouping flag.
    const QByteArray file = rc::encode(forFile, rc::Kind::Provider, quint32(ContentsType::movie), source);
    const auto fromFile = rc::decode(file, rc::Kind::Provider, quint32(ContentsType::movie), source, personal);
    ASSERT_TRUE(fromFile.has_value());
    ASSERT_EQ(fromFile->movies.size(), fromText->size());
    for (qsizetype i = 0; i < fromText->size(); ++i)
        expectSameContent(*(*fromText)[i], *fromFile->movies[i]);
    // Checked directly as well, since the comparison above would also pass if neither side had
    // merged the personal lists.
    EXPECT_TRUE(fromFile->movies[0]->liked());
    EXPECT_DOUBLE_EQ(fromFile->movies[0]->progress(), 0.25);
    // A movie list's file is not a series list's.
    EXPECT_FALSE(rc::decode(file, rc::Kind::Provider, quint32(ContentsType::series), source, personal));

    QByteArray live = readData(QStringLiteral("provider/real/tnt/get_live_streams.json"));
    const auto channels = provider::buildChannels(reader, live, {});
    ASSERT_TRUE(channels && !channels->isEmpty());
    PersonalLists liked;
    // Marks the second channel, so index 1 has to exist; the recorded answer holds 8 channels.
    liked.favoriteChannels = IdSet({(*channels)[1]->id().toString()});
    const auto likedChannels = provider::buildChannels(reader, live, liked);
    CatalogueLists channelFile;
    channelFile.channels = *channels;
    const QByteArray cfile = rc::encode(channelFile, rc::Kind::Provider, quint32(ContentsType::channel), source);
    const auto back = rc::decode(cfile, rc::Kind::Provider, quint32(ContentsType::channel), source, liked);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->channels.size(), likedChannels->size());
    for (qsizetype i = 0; i < likedChannels->size(); ++i)
        expectSameChannel(*(*likedChannels)[i], *back->channels[i]);
    EXPECT_TRUE(back->channels[1]->liked());

    QByteArray cats = readData(QStringLiteral("provider/real/tnt/get_vod_categories.json"));
    const auto categories = provider::buildCategories(reader, cats, ContentsType::movie);
    ASSERT_TRUE(categories.has_value());
    CatalogueLists catFile;
    // The list from the builder includes its three built-in categories, so they are stored and
    // must come back along with the panel's own.
    catFile.movieCategories = *categories;
    const auto catBack = rc::decode(rc::encode(catFile, rc::Kind::Provider, quint32(ContentsType::movie), source),
                                    rc::Kind::Provider, quint32(ContentsType::movie), source, {});
    ASSERT_TRUE(catBack.has_value());
    expectSameCategories(*categories, catBack->movieCategories);
}

// Every way a file can fail to be the one for the stored text is refused.
TEST(RecordCache, FilesNotOfTheStoredTextAreRefused)
{
    const QByteArray text = readData(QStringLiteral("m3u/real-small.m3u"));
    const rc::Source source = sourceFor(text);
    const QByteArray good = rc::encode(parseM3uText(text), rc::Kind::M3u, 0, source);
    // The untouched file has to be accepted first. Otherwise the refusals below could all have one
    // common cause and prove nothing about the individual cases.
    ASSERT_TRUE(rc::decode(good, rc::Kind::M3u, 0, source, {}));

    // Returns a copy with four bytes replaced at the given offset. Asking for writable data
    // detaches the copy, so good keeps its content for the other cases, and memcpy works at any
    // alignment.
    auto withWord = [&](qsizetype at, quint32 value) {
        QByteArray b = good;
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        rc::Source source;
        quint32 variant;
    };
    QByteArray flipped = good;
    // Changes one bit and leaves the length as it was, so the size of the file cannot give it away
    // and the content itself has to be checked.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x20);
    QByteArray badMagic = good;
    // Spoils the first byte of the file, by which decode knows that it holds records.
    badMagic[0] = 'X';
    // Each row differs from the accepted call in one respect: the bytes, the source or the
    // variant. The version is the word at byte 8, and a newer one is refused just like an older
    // one. Size and checksum must both match, so changing either alone is enough for a refusal.
    // Variant 1 stands for a playlist read with grouping, while the file was written without it.
    const Case cases[] = {
        {"empty", QByteArray(), source, 0},
        {"cut inside the header", good.left(20), source, 0},
        {"cut inside the records", good.left(good.size() - 9), source, 0},
        {"a longer file", good + QByteArray(4, '\0'), source, 0},
        {"one flipped bit in the records", flipped, source, 0},
        {"not a records file", badMagic, source, 0},
        {"an older version", withWord(8, rc::kVersion - 1), source, 0},
        {"a newer version", withWord(8, rc::kVersion + 1), source, 0},
        {"another text of the same size", good, {source.size, source.checksum ^ 1}, 0},
        {"another text with the same checksum", good, {source.size + 1, source.checksum}, 0},
        {"other reading options", good, source, 1},
        {"no stored text", good, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(rc::decode(c.bytes, rc::Kind::M3u, c.variant, c.source, {}).has_value());
    }
    // A provider list's reader does not take a playlist's file.
    EXPECT_FALSE(rc::decode(good, rc::Kind::Provider, 0, source, {}).has_value());
}

// Written beside and renamed over: the file is whole and owner-only.
TEST(RecordCache, WrittenWholeAndReadBack)
{
    // The folder and everything in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = rc::pathFor(dir.path(), QStringLiteral("ORU-7"), QStringLiteral("saved-m3u-data"));
    // The first name is put into lower case, so "ORU-7" and "oru-7" lead to the same file. The
    // second name follows after a dot, which keeps the files of different stored texts apart.
    EXPECT_TRUE(path.endsWith(QStringLiteral("/oru-7.saved-m3u-data.records")));
    // A file that does not exist reads as empty bytes. decode refuses those as well, so a caller
    // needs no separate case for a first start.
    EXPECT_TRUE(rc::readFile(path).isEmpty());
    const QByteArray bytes(100000, 'r');
    ASSERT_TRUE(rc::writeFile(path, bytes));
    EXPECT_EQ(rc::readFile(path), bytes);
    // The mask keeps just the read bits for group and others, and both must be clear.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}
