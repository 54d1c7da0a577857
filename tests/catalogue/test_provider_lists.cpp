// Provider answers into records: real panels' lists, personal lists merged,
// and lists that fail as a whole.
#include "models/json_list_reader.h"
#include "repositories/content/provider_lists.h"
#include <QFile>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Loads one recorded answer, stored as panel folder and action name. Both names go into a single
// arg() call, which fills %1 and %2 in one pass. As an ASSERT cannot be used in a function that
// returns a value, a missing file is reported and then yields empty data, which the builders
// refuse as a list.
QByteArray panelFile(const char* panel, const char* action)
{
    QFile f(QStringLiteral(NV_TEST_DATA "/provider/real/%1/%2.json").arg(QLatin1String(panel), QLatin1String(action)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << panel << " " << action;
    return f.readAll();
}

// The category counts are those in the panel's answer, without the entries that the builder adds
// itself.
struct PanelCase {
    const char* panel;
    int movieCategories, seriesCategories, channelCategories, movies, series, channels;
};

class RealPanels : public ::testing::TestWithParam<PanelCase> {};

// One reader serves all six lists in turn, so it must be ready for a new list, also of another
// kind, once a build is done.
TEST_P(RealPanels, EveryListLoads)
{
    const PanelCase& c = GetParam();
    JsonListReader reader;
    const PersonalLists none;
    // Gives -1 for a list that failed, so that failure cannot pass for an empty list. The
    // difference matters for panels such as "eternal", where 0 movies is the right answer. It is
    // generic because categories, contents and channels come in different list types.
    auto count = [](const auto& list) { return list ? int(list->size()) : -1; };
    QByteArray json = panelFile(c.panel, "get_vod_categories");
    // The builder puts three entries of its own in front of the panel's categories. For "eternal"
    // one movie category gives 4, and no series category still gives 3.
    EXPECT_EQ(count(provider::buildCategories(reader, json, ContentsType::movie)), c.movieCategories + 3);
    json = panelFile(c.panel, "get_series_categories");
    EXPECT_EQ(count(provider::buildCategories(reader, json, ContentsType::series)), c.seriesCategories + 3);
    json = panelFile(c.panel, "get_live_categories");
    EXPECT_EQ(count(provider::buildCategories(reader, json, ContentsType::channel)), c.channelCategories + 3);
    json = panelFile(c.panel, "get_vod_streams");
    EXPECT_EQ(count(provider::buildContents(reader, json, ContentsType::movie, none)), c.movies);
    json = panelFile(c.panel, "get_series");
    EXPECT_EQ(count(provider::buildContents(reader, json, ContentsType::series, none)), c.series);
    json = panelFile(c.panel, "get_live_streams");
    EXPECT_EQ(count(provider::buildChannels(reader, json, none)), c.channels);
}

// A zero here means that the panel sent an empty list, which has to load like any other.
INSTANTIATE_TEST_SUITE_P(Panels, RealPanels,
                         ::testing::Values(PanelCase{"eternal", 1, 0, 29, 0, 0, 8}, PanelCase{"hellraiser", 22, 52, 50, 1, 4, 7},
                                           PanelCase{"iris", 9, 0, 86, 4, 4, 17}, PanelCase{"tnt", 16, 7, 42, 10, 7, 8}));

TEST(ProviderLists, SeriesMapping)
{
    JsonListReader reader;
    QByteArray json = panelFile("hellraiser", "get_series");
    PersonalLists lists;
    lists.favoriteSeries = IdSet({QStringLiteral("3")});
    lists.watchedSeries = IdSet({QStringLiteral("9")});
    // The resume entry has the same number as the first series, on purpose: movie and series ids
    // are separate, so the 0.50 must not turn up as the progress of series 3.
    lists.continueMovies = ResumeMap({QStringLiteral("3-0.50")});
    auto series = provider::buildContents(reader, json, ContentsType::series, lists);
    ASSERT_TRUE(series);
    // s refers to a record of this list. It must not be used once series is assigned again further
    // down.
    const ContentModel& s = *series->at(0);
    EXPECT_EQ(s.id().view(), "3");
    EXPECT_EQ(s.title().view(), "Criminal Minds");
    EXPECT_EQ(s.categoryId().view(), "365");
    EXPECT_EQ(s.icon().view(), "http://panel3.example:8080/images/decs76l3VZiOtZ8BNp7KPPj2vcw_small.jpg");
    EXPECT_EQ(s.added().view(), "1530461599");
    EXPECT_EQ(s.trailer().view(), "XJAjw42JjZs");
    EXPECT_EQ(s.extension().view(), "mp4");
    EXPECT_EQ(s.rating().view(), "7");
    EXPECT_TRUE(s.liked());
    EXPECT_FALSE(s.watched());
    EXPECT_EQ(s.progress(), 0.0) << "series never carry a resume position";
    // Only "9" is in the watched set, so this holds only if the second record was matched by its
    // own id.
    EXPECT_TRUE(series->at(1)->watched());

    json = panelFile("iris", "get_series");
    series = provider::buildContents(reader, json, ContentsType::series, {});
    ASSERT_TRUE(series);
    // A null category gives an empty id and does not make the list fail.
    EXPECT_EQ(series->at(0)->categoryId().view(), "") << "a null category id";
}

TEST(ProviderLists, MovieMappingAndResume)
{
    JsonListReader reader;
    // The first record sends its numbers as JSON numbers and has nulls, the second sends its id as
    // text and leaves fields out. Ids, category, rating and tmdb number must all come out as text,
    // so 123 becomes "123" and 7.5 becomes "7.5".
    QByteArray json(R"([{"stream_id":123,"name":"A","stream_icon":null,"rating":7.5,"category_id":5,"added":null,"tmdb":42},
                        {"stream_id":"124","rating":"n/A","container_extension":"mkv","trailer":"t"}])");
    PersonalLists lists;
    // Each entry is an id, a dash and the fraction watched. Id 123 occurs twice with different
    // fractions, and the entry for 9 matches no movie in the list.
    lists.continueMovies = ResumeMap({QStringLiteral("9-0.10"), QStringLiteral("123-0.45"), QStringLiteral("123-0.90")});
    // The empty id among the favourites must do no harm: movie 123 is still expected not to be
    // liked.
    lists.favoriteMovies = IdSet({QString(), QStringLiteral("124")});
    lists.watchedMovies = IdSet({QStringLiteral("123")});
    auto movies = provider::buildContents(reader, json, ContentsType::movie, lists);
    ASSERT_TRUE(movies);
    ASSERT_EQ(movies->size(), 2);
    const ContentModel& a = *movies->at(0);
    EXPECT_EQ(a.id().view(), "123");
    EXPECT_EQ(a.rating().view(), "7.5");
    EXPECT_EQ(a.categoryId().view(), "5");
    EXPECT_EQ(a.icon().view(), "");
    // A missing value has its own default in each field: "0" for the date added, "mp4" for the
    // extension, "Unknown" for the title and empty text for icon and category.
    EXPECT_EQ(a.added().view(), "0");
    EXPECT_EQ(a.extension().view(), "mp4");
    EXPECT_EQ(a.tmdb().view(), "42");
    EXPECT_DOUBLE_EQ(a.progress(), 0.45) << "the first entry of an id counts";
    EXPECT_TRUE(a.watched());
    EXPECT_FALSE(a.liked());
    const ContentModel& b = *movies->at(1);
    EXPECT_EQ(b.title().view(), "Unknown");
    // A rating that is not a number is passed on as it was sent.
    EXPECT_EQ(b.rating().view(), "n/A");
    EXPECT_EQ(b.rating().view(), "n/A");
    EXPECT_EQ(b.extension().view(), "mkv");
    EXPECT_EQ(b.categoryId().view(), "");
    EXPECT_TRUE(b.liked());
    EXPECT_EQ(b.progress(), 0.0);
}

TEST(ProviderLists, ChannelsKeepTheirMembers)
{
    JsonListReader reader;
    QByteArray json = panelFile("eternal", "get_live_streams");
    PersonalLists lists;
    // The favourite is the first channel's id, while the second channel must stay unmarked. Among
    // the watched ids "1" is an extra one, so the sets may hold more than the match.
    lists.favoriteChannels = IdSet({QStringLiteral("21467")});
    lists.watchedChannels = IdSet({QStringLiteral("21467"), QStringLiteral("1")});
    auto channels = provider::buildChannels(reader, json, lists);
    ASSERT_TRUE(channels);
    const ChannelModel& c = *channels->at(0);
    EXPECT_EQ(c.id().view(), "21467");
    EXPECT_EQ(c.name().view(), "24/7 COPS (ETV)");
    EXPECT_EQ(c.categoryId().view(), "34");
    EXPECT_EQ(c.extension().view(), "ts");
    EXPECT_FALSE(c.tvArchived());
    EXPECT_TRUE(c.liked());
    EXPECT_TRUE(c.watched());
    EXPECT_FALSE(channels->at(1)->liked());
    // The guide key: null gives none, a text is kept as the guide's channel id.
    EXPECT_TRUE(c.epgChannelId().isEmpty());
    // Index 4 is within the list, as this panel's answer has 8 channels. The checks by position
    // depend on the order of the recorded file, which the builder keeps.
    EXPECT_EQ(channels->at(4)->epgChannelId().view(), "BTSport1.uk");
    EXPECT_FALSE(channels->at(4)->tvgShiftHours());
}

// Each text is given to all three builders, and each of them must refuse it.
struct FailCase {
    const char* what;
    const char* json;
};
class ListFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(ListFailure, WholeListFails)
{
    JsonListReader reader;
    // Every builder gets its own copy of the text, so what one call does with its buffer cannot
    // change the next result.
    QByteArray a(GetParam().json), b(GetParam().json), c(GetParam().json);
    // Failure means that no list comes back at all, which a caller can tell from a panel that has
    // nothing to offer.
    EXPECT_FALSE(provider::buildCategories(reader, a, ContentsType::movie)) << GetParam().what;
    EXPECT_FALSE(provider::buildContents(reader, b, ContentsType::movie, {})) << GetParam().what;
    EXPECT_FALSE(provider::buildChannels(reader, c, {})) << GetParam().what;
}

// Two rows begin with a complete record, {"stream_id":1}. It must not come back as a short list
// when the rest is damaged, because a caller could not tell that from a complete answer. The empty
// body fails too, unlike "[]", which is a valid list without elements.
INSTANTIATE_TEST_SUITE_P(Cases, ListFailure,
                         ::testing::Values(FailCase{"an object (a disabled account answers the login object)", R"({"user_info":{}})"},
                                           FailCase{"not JSON", "<html>502</html>"}, FailCase{"cut short", R"([{"stream_id":1},{"str)"},
                                           FailCase{"an element that is not an object", R"([{"stream_id":1},2])"},
                                           FailCase{"empty body", ""}));

TEST(ProviderLists, WrongTypeAbortsOnlyRecordLists)
{
    JsonListReader reader;
    // The first record is sound. In the second, icon, extension and trailer have types that the
    // record fields do not accept, and that must fail the whole list, the sound record included.
    QByteArray json(R"([{"stream_id":1,"name":"ok"},{"stream_id":2,"stream_icon":5,"container_extension":1,"trailer":[]}])");
    // QByteArray copies share their data until one of them is written to, so each call works on
    // bytes that the others cannot change.
    QByteArray copy = json, copy2 = json;
    EXPECT_FALSE(provider::buildContents(reader, json, ContentsType::movie, {}));
    EXPECT_FALSE(provider::buildChannels(reader, copy, {}));
    // The same reader has just failed twice, so this also shows that a failed list leaves nothing
    // behind that spoils the next one.
    EXPECT_TRUE(provider::buildCategories(reader, copy2, ContentsType::channel)) << "category fields never fail";
}

TEST(ProviderLists, EmptyArrays)
{
    JsonListReader reader;
    QByteArray json("[]");
    auto cats = provider::buildCategories(reader, json, ContentsType::series);
    ASSERT_TRUE(cats);
    // The three built-in categories are there even if the panel has none. This is the 3 that the
    // other tests add to their counts and indexes.
    ASSERT_EQ(cats->size(), 3);
    EXPECT_EQ(cats->at(0)->id().view(), "recent");
    EXPECT_EQ(cats->at(1)->id().view(), "all");
    EXPECT_EQ(cats->at(2)->id().view(), "favorites");
    EXPECT_EQ(cats->at(2)->title().view(), "Favorites");
    QByteArray movieCats("[]");
    // Movies start with a different built-in entry from series, which start with "recent".
    EXPECT_EQ(provider::buildCategories(reader, movieCats, ContentsType::movie)->at(0)->id().view(), "continue-watching");
    QByteArray series("[]");
    auto list = provider::buildContents(reader, series, ContentsType::series, {});
    // The list must exist first and be empty second; this is what sets "[]" apart from the
    // failures above.
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isEmpty());
}

// A title that is not UTF-8 (panels serve Latin-1 now and then) costs that
// title its odd bytes, never the list: each ill-formed sequence becomes one
// U+FFFD, and the number of records stays what the panel sent.
TEST(ProviderLists, TextThatIsNotUtf8KeepsTheList)
{
    struct Case { const char* what; QByteArray name; const char* shown; };
    // How many U+FFFD appear depends on where the sequence breaks. E2 82 is a correct start that
    // ends too soon and counts as one. In ED A0 80 the second byte may not follow ED, so each byte
    // stands alone and gives three; F4 90 80 80 gives four in the same way. Where a "b" follows an
    // escape the literal is split, because b is a hex digit and would otherwise be read as part of
    // the escape.
    const Case cases[] = {
        {"Latin-1 letter", QByteArray("Caf\xE9 TV"), "Caf\uFFFD TV"},
        {"Latin-1 at the end", QByteArray("Se\xF1or"), "Se\uFFFDor"},
        {"two Latin-1 letters in a row", QByteArray("\xC0\xE9t\xE9"), "\uFFFD\uFFFDt\uFFFD"},
        {"sequence cut short", QByteArray("ab\xE2\x82"), "ab\uFFFD"},
        {"stray continuation byte", QByteArray("a\x80" "b"), "a\uFFFDb"},
        {"overlong form of /", QByteArray("a\xC0\xAF" "b"), "a\uFFFD\uFFFDb"},
        {"surrogate half", QByteArray("a\xED\xA0\x80" "b"), "a\uFFFD\uFFFD\uFFFDb"},
        {"beyond U+10FFFF", QByteArray("a\xF4\x90\x80\x80"), "a\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"well-formed text is kept", QByteArray("Caf\xC3\xA9 \xF0\x9F\x93\xBA"), "Caf\u00E9 \U0001F4FA"},
    };
    for (const auto& c : cases) {
        // Has the fields of streams and of categories, so one text can serve all three builders.
        // The bytes are joined in raw, which works because none of the names contains a quote or a
        // backslash.
        const QByteArray element = R"({"stream_id":2,"category_id":"5","category_name":")" + c.name
                                   + R"(","name":")" + c.name + R"(","stream_icon":""})";
        // The odd record stands between two sound ones. The reader must find its way back after
        // it, which the name "C" of the third record proves.
        const QByteArray list = R"([{"stream_id":1,"name":"A","category_id":"5","category_name":"News"},)" + element
                                + R"(,{"stream_id":3,"name":"C"}])";
        const QString shown = QString::fromUtf8(c.shown);
        JsonListReader reader;
        QByteArray a = list, b = list, m = list;
        // Starts at a value that no count can have, so the 3 checked below must have been written
        // by the call.
        qsizetype elements = -1;
        const auto channels = provider::buildChannels(reader, a, {}, &elements);
        ASSERT_TRUE(channels) << c.what;
        EXPECT_EQ(elements, 3) << c.what;
        ASSERT_EQ(channels->size(), 3) << c.what;
        EXPECT_EQ(channels->at(1)->name().toString(), shown) << c.what;
        EXPECT_EQ(channels->at(2)->name().view(), "C") << c.what;
        const auto cats = provider::buildCategories(reader, b, ContentsType::channel);
        ASSERT_TRUE(cats) << c.what;
        // Three built-in entries and three from the list. The third element has no category fields
        // and still counts.
        ASSERT_EQ(cats->size(), 3 + 3) << c.what;
        // Index 4 is the second element of the list, after the three built-in categories at 0 to
        // 2.
        EXPECT_EQ(cats->at(4)->title().toString(), shown) << c.what;
        const auto movies = provider::buildContents(reader, m, ContentsType::movie, {});
        ASSERT_TRUE(movies) << c.what;
        ASSERT_EQ(movies->size(), 3) << c.what;
        EXPECT_EQ(movies->at(1)->title().toString(), shown) << c.what;
    }
}

TEST(ProviderLists, CategoryMapping)
{
    JsonListReader reader;
    // The three elements are complete, without a name, and without an id. None is dropped: the
    // missing name becomes "Unknown" and the missing id the text "null".
    QByteArray json(R"([{"category_id":"108","category_name":"COMEDY","parent_id":0},{"category_id":7},{"category_name":"x"}])");
    auto cats = provider::buildCategories(reader, json, ContentsType::movie);
    ASSERT_TRUE(cats);
    ASSERT_EQ(cats->size(), 6);
    // The panel's own categories start at index 3, in the order in which they were sent.
    EXPECT_EQ(cats->at(3)->id().view(), "108");
    EXPECT_EQ(cats->at(3)->title().view(), "COMEDY");
    EXPECT_EQ(cats->at(4)->id().view(), "7");
    EXPECT_EQ(cats->at(4)->title().view(), "Unknown");
    EXPECT_EQ(cats->at(5)->id().view(), "null");
}

}  // namespace
