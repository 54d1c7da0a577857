// Records built from JSON maps: text forms, defaults and type failures.
#include "models/cast_model.h"
#include "models/cast_movie_model.h"
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/episod_model.h"
#include "models/json_list_reader.h"
#include "models/program_model.h"
#include "models/season_model.h"
#include "shared/config/app_values.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Builds a record from JSON text through the simdjson reader, the bulk path.
template <class T>
std::shared_ptr<T> build(const char* json)
{
    // The arena supplies the memory for the record and is local to this function, so the returned
    // record has to keep that memory alive by itself.
    JsonListReader reader;
    QByteArray text(json);
    auto arena = RecordArena::create();
    std::shared_ptr<T> out;
    // Returns true even when no record was made. A wrong member type then shows as a null result,
    // while the check below fails only for text that cannot be read.
    auto onObject = [&](const JsonFields& f) {
        out = T::fromJson(f, *arena);
        return true;
    };
    // The empty key list asks for all members, unlike the list walks, which name the keys they
    // want.
    EXPECT_EQ(reader.readObject(text, {}, onObject), JsonListReader::Result::Ok) << json;
    return out;
}

// The same through Qt JSON, the path for callers that hold a QJsonObject.
template <class T>
std::shared_ptr<T> buildQt(const char* json)
{
    // This overload needs no arena. Text that Qt cannot parse becomes an empty object here instead
    // of a failure.
    return T::fromJson(QJsonDocument::fromJson(json).object());
}

// A bare JSON value and the text it must turn into; the test wraps the value in an object as its
// "id".
struct TextFormCase {
    const char* json;
    const char* text;
};

class TextForm : public ::testing::TestWithParam<TextFormCase> {};

TEST_P(TextForm, IdPrintsLikeTheValue)
{
    const std::string json = std::string(R"({"id":)") + GetParam().json + "}";
    auto c = build<CategoryModel>(json.c_str());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id().view(), GetParam().text);
    // Qt's parser keeps a whole real such as 8.0 as an integer, so only the
    // other forms survive the Qt JSON path.
    const std::string_view written = GetParam().json;
    if (written.find('.') == std::string_view::npos && written.find('e') == std::string_view::npos) {
        auto q = buildQt<CategoryModel>(json.c_str());
        ASSERT_TRUE(q);
        EXPECT_EQ(q->id().view(), GetParam().text) << "Qt JSON path";
    }
}

// Integers keep their digits: 9007199254740993 is 2^53 + 1, which a double cannot hold, so a
// detour through one would change the last digit. Reals keep a fraction, so 1e2 prints as "100.0",
// and very large or small ones use an exponent. Strings arrive unescaped and without quotes.
INSTANTIATE_TEST_SUITE_P(Values, TextForm,
                         ::testing::Values(TextFormCase{"42", "42"}, TextFormCase{"7.5", "7.5"}, TextFormCase{"8.0", "8.0"},
                                           TextFormCase{"null", "null"}, TextFormCase{R"("abc")", "abc"},
                                           TextFormCase{"-3", "-3"}, TextFormCase{"100.0", "100.0"},
                                           TextFormCase{"0.1", "0.1"}, TextFormCase{"1e2", "100.0"},
                                           TextFormCase{"1e21", "1e+21"}, TextFormCase{"1.5e-7", "1.5e-7"},
                                           TextFormCase{"0.000001", "0.000001"}, TextFormCase{"true", "true"},
                                           TextFormCase{"-0.0", "-0.0"}, TextFormCase{"9007199254740993", "9007199254740993"},
                                           TextFormCase{R"("\u00e9t\u00e9 \/x")", "été /x"}));

// A missing id and an explicit null give the same text, "null".
TEST(TextForm, MissingIsNull)
{
    auto c = build<CategoryModel>(R"({"title":"News"})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id().view(), "null");
    EXPECT_EQ(c->title().view(), "News");
}

// Titles treat null differently from ids: null, like an empty string, becomes "Unknown". A number
// is accepted and printed as text.
TEST(CategoryModel, EmptyTitleBecomesUnknown)
{
    auto c = build<CategoryModel>(R"({"id":7,"title":""})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id().view(), "7");
    EXPECT_EQ(c->title().view(), "Unknown");
    EXPECT_EQ(build<CategoryModel>(R"({"id":"1","title":null})")->title().view(), "Unknown");
    EXPECT_EQ(build<CategoryModel>(R"({"id":"1","title":12})")->title().view(), "12");
}

// Which maps make a record and which fail with a type error.
struct BuildCase {
    const char* record;
    const char* json;
    bool builds;
};

class Builds : public ::testing::TestWithParam<BuildCase> {};

// Picks the model by name and checks only whether a record came back. A name without a branch
// leaves ok false, so a new record type needs its own branch before its cases mean anything.
TEST_P(Builds, OrFailsOnWrongType)
{
    const BuildCase& c = GetParam();
    const std::string r = c.record;
    bool ok = false;
    if (r == "content")
        ok = bool(build<ContentModel>(c.json));
    else if (r == "channel")
        ok = bool(build<ChannelModel>(c.json));
    else if (r == "season")
        ok = bool(build<SeasonModel>(c.json));
    else if (r == "episod")
        ok = bool(build<EpisodModel>(c.json));
    else if (r == "program")
        ok = bool(build<ProgramModel>(c.json));
    else if (r == "cast")
        ok = bool(build<CastModel>(c.json));
    else if (r == "castMovie")
        ok = bool(build<CastMovieModel>(c.json));
    EXPECT_EQ(ok, c.builds) << c.record << " " << c.json;
}

// Two kinds of members are told apart. Ids, "added", "tmdb" and "category_id" take any form and
// keep its text. Others insist on their type: "rating" on content must be a string, "liked" a real
// boolean and "progress" a number, where the integer 0 will do. Null passes for optional strings
// such as "icon". A program needs a string "description", so {"id":1} fails for lack of it, not
// because of the id.
INSTANTIATE_TEST_SUITE_P(
    Table, Builds,
    ::testing::Values(
        BuildCase{"content", R"({"id":1})", true}, BuildCase{"content", R"({"rating":7.5})", false},
        BuildCase{"content", R"({"rating":"n/A"})", true}, BuildCase{"content", R"({"icon":null})", true},
        BuildCase{"content", R"({"icon":5})", false}, BuildCase{"content", R"({"liked":"true"})", false},
        BuildCase{"content", R"({"liked":1})", false}, BuildCase{"content", R"({"progress":"0.5"})", false},
        BuildCase{"content", R"({"progress":0})", true}, BuildCase{"content", R"({"added":1519215426})", true},
        BuildCase{"content", R"({"tmdb":123})", true}, BuildCase{"content", R"({"trailer":[]})", false},
        BuildCase{"content", R"({"category_id":{"a":1}})", true}, BuildCase{"channel", R"({"stream_id":1})", true},
        BuildCase{"channel", R"({"stream_type":"live"})", true}, BuildCase{"channel", R"({"stream_type":null})", true},
        BuildCase{"channel", R"({"stream_type":1})", false}, BuildCase{"channel", R"({"stream_icon":7})", false},
        BuildCase{"channel", R"({"tv_archive":"1"})", true}, BuildCase{"channel", R"({"container_extension":false})", false},
        BuildCase{"channel", R"({"m3u_url":1})", false}, BuildCase{"season", R"({"name":"S1"})", true},
        BuildCase{"season", R"({"releaseDate":"2020"})", true}, BuildCase{"season", R"({"releaseDate":2020})", false},
        BuildCase{"season", R"({"cover_big":[]})", false}, BuildCase{"season", R"({"cover":1})", false},
        BuildCase{"episod", R"({"id":"5"})", true}, BuildCase{"episod", R"({"duration":3600})", false},
        BuildCase{"episod", R"({"overview":null})", true}, BuildCase{"episod", R"({"progress":0.25})", true},
        BuildCase{"program", R"({"description":"eA=="})", true}, BuildCase{"program", R"({"id":1})", false},
        BuildCase{"program", R"({"description":null})", false}, BuildCase{"program", R"({"description":5})", false},
        BuildCase{"cast", R"({"id":31,"name":"Tom"})", true}, BuildCase{"cast", R"({"name":1})", false},
        BuildCase{"castMovie", R"({"id":13,"release_date":""})", true},
        BuildCase{"castMovie", R"({"overview":false})", false}));

TEST(ContentModel, DefaultsAndAdded)
{
    // The empty "added" is given on purpose: it must become "0", just as null does below, so that
    // the value can still be read as a number.
    auto m = build<ContentModel>(R"({"id":123,"added":""})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id().view(), "123");
    EXPECT_EQ(m->added().view(), "0");
    EXPECT_EQ(m->title().view(), "Unknown");
    EXPECT_EQ(m->rating().view(), "0.0");
    EXPECT_EQ(m->categoryId().view(), "");
    EXPECT_EQ(m->extension().view(), "");
    EXPECT_EQ(m->tmdb().view(), "");
    EXPECT_FALSE(m->liked());
    EXPECT_EQ(m->progress(), 0.0);
    EXPECT_TRUE(m->seasons().isEmpty());
    EXPECT_EQ(build<ContentModel>(R"({"added":null})")->added().view(), "0");
    // Null becomes empty here, unlike an id, where it would print as "null".
    EXPECT_EQ(build<ContentModel>(R"({"category_id":null})")->categoryId().view(), "");
}

// Records are shared by pointer, so a change made through one pointer must be seen through the
// others without building a new record.
TEST(ContentModel, MutableFieldsChangeInPlace)
{
    auto m = build<ContentModel>(R"({"id":"1","liked":true,"watched":false,"progress":0.45})");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->liked());
    EXPECT_DOUBLE_EQ(m->progress(), 0.45);
    ContentModel* same = m.get();
    same->setWatched(true);
    same->setProgress(0.0);
    EXPECT_TRUE(m->watched());
    EXPECT_EQ(m->progress(), 0.0);
}

struct NameCase {
    const char* json;
    const char* name;
};
class ChannelName : public ::testing::TestWithParam<NameCase> {};
// The order of the two steps matters: the default is applied first, then "=" is removed. "===" is
// not empty at first, so it ends as an empty name and not as "Unknown", while "A=B==C" becomes
// "ABC".
TEST_P(ChannelName, UnknownThenEqualsRemoved)
{
    auto c = build<ChannelModel>(GetParam().json);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name().view(), GetParam().name);
}
INSTANTIATE_TEST_SUITE_P(Table, ChannelName,
                         ::testing::Values(NameCase{R"({"name":"A=B==C"})", "ABC"}, NameCase{R"({"name":"==="})", ""},
                                           NameCase{R"({"name":""})", "Unknown"}, NameCase{R"({})", "Unknown"},
                                           NameCase{R"({"name":null})", "Unknown"}, NameCase{R"({"name":12})", "12"}));

// The number 1 counts in either spelling, 1 or 1.0. The string "1" still builds a channel but does
// not mark it as archived; programs below do accept that string.
TEST(ChannelModel, ArchiveOnlyForTheNumberOne)
{
    EXPECT_TRUE(build<ChannelModel>(R"({"tv_archive":1})")->tvArchived());
    EXPECT_TRUE(build<ChannelModel>(R"({"tv_archive":1.0})")->tvArchived());
    EXPECT_FALSE(build<ChannelModel>(R"({"tv_archive":"1"})")->tvArchived());
    EXPECT_FALSE(build<ChannelModel>(R"({"tv_archive":0})")->tvArchived());
    EXPECT_FALSE(build<ChannelModel>(R"({})")->tvArchived());
}

// The id comes from "stream_id" and the container falls back to "ts". Programs are not part of
// this JSON, so the list starts empty and there is no current one.
TEST(ChannelModel, Defaults)
{
    auto c = build<ChannelModel>(R"({"stream_id":22375,"category_id":"6"})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id().view(), "22375");
    EXPECT_EQ(c->extension().view(), "ts");
    EXPECT_EQ(c->categoryId().view(), "6");
    EXPECT_EQ(c->icon().view(), "");
    EXPECT_TRUE(c->programs().isEmpty());
    EXPECT_FALSE(c->currentProgram());
    // Records can also be made without JSON. The defaults for missing members do not apply on this
    // way: the name stays empty instead of turning into "Unknown".
    auto placeholder = ChannelModel::create({.id = QStringLiteral("none"), .extension = QString()});
    EXPECT_EQ(placeholder->id(), QStringLiteral("none"));
    EXPECT_TRUE(placeholder->name().isEmpty());
}

// The fallbacks are texts, not numbers: season "1" and duration "0". A season given as the number
// 2 also arrives as text.
TEST(EpisodModel, Defaults)
{
    auto e = build<EpisodModel>(R"({"id":9,"series_id":3})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->season().view(), "1");
    EXPECT_EQ(e->extension().view(), "mp4");
    EXPECT_EQ(e->duration().view(), "0");
    EXPECT_EQ(e->seriesId().view(), "3");
    EXPECT_EQ(build<EpisodModel>(R"({"season":2})")->season().view(), "2");
}

// The title is read from "name" and follows the same rule as for the other records, so an empty
// one becomes "Unknown". A null release date does not keep the season from being built.
TEST(SeasonModel, Fields)
{
    auto s = build<SeasonModel>(R"({"name":"","season_number":1,"cover":"c.jpg","releaseDate":null})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title().view(), "Unknown");
    EXPECT_EQ(s->seasonNumber().view(), "1");
    EXPECT_EQ(s->cover().view(), "c.jpg");
}

TEST(ProgramModel, Fields)
{
    // One timestamp is a number and the other a string; both must come out as plain digits.
    auto p = build<ProgramModel>(
        R"({"id":"7","title":"","start_timestamp":1700000000,"stop_timestamp":"1700003600","description":"ZA==","has_archive":1,"channel_id":"x"})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->id().view(), "7");
    EXPECT_EQ(p->title().view(), "Unknown");
    EXPECT_EQ(p->startTimestamp().view(), "1700000000");
    EXPECT_EQ(p->stopTimestamp().view(), "1700003600");
    EXPECT_TRUE(p->hasArchive());
    // Both 1 and "1" mean that an archive exists; 0, "0" and a missing member mean that it does
    // not. The description is present in each of these texts because a program cannot be built
    // without it.
    EXPECT_TRUE(build<ProgramModel>(R"({"description":"","has_archive":"1"})")->hasArchive());
    EXPECT_FALSE(build<ProgramModel>(R"({"description":"","has_archive":"0"})")->hasArchive());
    EXPECT_FALSE(build<ProgramModel>(R"({"description":"","has_archive":0})")->hasArchive());
    EXPECT_FALSE(build<ProgramModel>(R"({"description":""})")->hasArchive());
    EXPECT_EQ(build<ProgramModel>(R"({"description":"","title":null})")->title().view(), "Unknown");
}

TEST(CastModels, PicturePrefix)
{
    // Picture addresses begin with this global value, so it is set before the first record is
    // built.
    appValues().tmdbImageUrl = QStringLiteral("http://127.0.0.1:9/t/p/");
    auto none = build<CastModel>(R"({"id":819,"name":"Edward"})");
    ASSERT_TRUE(none);
    // The address is the global prefix, the size folder and the path from the JSON, joined without
    // adding a slash: the path brings its own, as in "/e.jpg". Without a path, or with null, the
    // result ends at the size folder and is not empty.
    EXPECT_EQ(none->icon().view(), "http://127.0.0.1:9/t/p/w220_and_h330_face");
    auto some = build<CastModel>(R"({"id":819,"name":"Edward","profile_path":"/e.jpg"})");
    EXPECT_EQ(some->icon().view(), "http://127.0.0.1:9/t/p/w220_and_h330_face/e.jpg");
    EXPECT_EQ(build<CastModel>(R"({"profile_path":null})")->icon().view(), "http://127.0.0.1:9/t/p/w220_and_h330_face");
    auto movie = build<CastMovieModel>(R"({"id":550,"title":"Fight","poster_path":"/p.jpg","vote_average":8.4})");
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->icon().view(), "http://127.0.0.1:9/t/p/w220_and_h330_face/p.jpg");
    // The vote may be a number here, whereas "rating" on content must be a string. It keeps its
    // written form, so 8.4 gives "8.4" and 8 gives "8"; null becomes "0.0".
    EXPECT_EQ(movie->rating().view(), "8.4");
    EXPECT_EQ(build<CastMovieModel>(R"({"vote_average":null})")->rating().view(), "0.0");
    EXPECT_EQ(build<CastMovieModel>(R"({"vote_average":8})")->rating().view(), "8");
}

// The inner block ends the life of the list, the arena handle, the fields and the source string.
// The one pointer kept must hold the record and its memory, and the name must have been copied, or
// the checks would read freed memory.
TEST(RecordArena, RecordOutlivesItsList)
{
    std::shared_ptr<ChannelModel> kept;
    {
        QList<std::shared_ptr<ChannelModel>> list;
        auto arena = RecordArena::create();
        JsonFields f;
        const std::string name = "Channel made in a temporary";
        // Fields can be filled by hand as well, so a record can be made without parsing any text.
        f.setString("name", name);
        list.append(ChannelModel::fromJson(f, *arena));
        kept = list.first();
    }
    // The same name through three ways of access: the UTF-8 view, direct comparison with a
    // QString, and conversion to one.
    EXPECT_EQ(kept->name().view(), "Channel made in a temporary");
    EXPECT_EQ(kept->name(), QStringLiteral("Channel made in a temporary"));
    EXPECT_EQ(kept->name().toString(), QStringLiteral("Channel made in a temporary"));
}

}  // namespace
