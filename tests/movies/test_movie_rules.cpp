// The rules of the movie and episode screens that need no window: the resume
// prompt and the resume list, stepping through a list, the detail values read
// one by one, and the small texts of the tiles.
#include "views/content_detail/detail_models.h"
#include "views/content_detail/detail_values.h"
#include "views/player/playback_rules.h"
#include "views/series_detail/series_detail_controller.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace nv;
using namespace nv::PlaybackRules;

namespace {

// Malformed text yields an empty object here, not an error, so a typo in a literal shows up as
// missing values in the checks that use it.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

}  // namespace

// One row for offersResume. The four middle fields are passed in this order, and name only labels
// a failure.
struct OfferCase {
    const char* name;
    bool offered;
    double progress;
    qint64 position;
    qint64 duration;
    bool offers;
};

TEST(ResumeRules, PromptIsOfferedOnceFromTwoSecondsWithAKnownDuration)
{
    // The first row meets every condition and the later rows each break one: position 1 is below 2
    // s, progress 0.0 means nothing was saved, and duration 0 means unknown, which blocks the
    // prompt however far playback has run (30 s).
    const OfferCase cases[] = {
        {"half watched, at 2 s", false, 0.5, 2, 7200, true},
        {"at 1 s it is too early", false, 0.5, 1, 7200, false},
        {"no saved progress", false, 0.0, 5, 7200, false},
        {"already offered for this item", true, 0.5, 5, 7200, false},
        {"duration not known yet", false, 0.5, 5, 0, false},
        {"duration still unknown later on", false, 0.5, 30, 0, false},
    };
    for (const OfferCase& c : cases)
        EXPECT_EQ(offersResume(c.offered, c.progress, c.position, c.duration), c.offers) << c.name;
}

TEST(ResumeRules, TargetAndItsTimeText)
{
    // The target is the duration times the saved fraction, in whole seconds: 7200 * 0.5 = 3600.
    EXPECT_EQ(resumeTarget(7200, 0.5), 3600);
    EXPECT_EQ(timeText(resumeTarget(7200, 0.5)), QStringLiteral("01:00:00"));
    // 100 * 0.456 is 45.6, so rounding to nearest would give 46 and fail here.
    EXPECT_EQ(resumeTarget(100, 0.456), 45);  // truncated
    EXPECT_EQ(resumeTarget(0, 0.5), 0);
    // The hours part appears only from 3600 s on: 59 gives "00:59", while 4000 = 1 h + 6 min + 40
    // s gives "01:06:40".
    const std::pair<qint64, const char*> texts[] = {
        {4000, "01:06:40"}, {125, "02:05"}, {0, "00:00"}, {59, "00:59"}, {3600, "01:00:00"}, {36000, "10:00:00"}};
    for (const auto& [seconds, text] : texts)
        EXPECT_EQ(timeText(seconds), QString::fromLatin1(text)) << seconds;
}

// One row for continueAction. The expected progress is position / duration when the kind is Save,
// and 0 for Remove and Nothing.
struct LeaveCase {
    const char* name;
    qint64 position;
    qint64 duration;
    bool movie;
    ContinueAction::Kind kind;
    double progress;
};

TEST(ResumeRules, WhatLeavingDoesToTheResumeList)
{
    // Both limits are pinned at their edges: 10 s still saves nothing while 11 s does, and exactly
    // 30 s left (7200 - 7170) already counts as finished. Finishing removes a movie, but leaves an
    // episode's entry as it is. With duration 0 there is no fraction to save, so those rows end
    // like a finished item.
    const LeaveCase cases[] = {
        {"movie left at 8 s saves nothing", 8, 7200, true, ContinueAction::Nothing, 0},
        {"movie left at 10 s saves nothing", 10, 7200, true, ContinueAction::Nothing, 0},
        {"movie left at 11 s is saved", 11, 100, true, ContinueAction::Save, 0.11},
        {"movie half way", 3600, 7200, true, ContinueAction::Save, 0.5},
        {"movie with 20 s left leaves the list", 7180, 7200, true, ContinueAction::Remove, 0},
        {"movie with exactly 30 s left leaves the list", 7170, 7200, true, ContinueAction::Remove, 0},
        {"episode with 20 s left changes nothing", 1180, 1200, false, ContinueAction::Nothing, 0},
        {"episode half way", 600, 1200, false, ContinueAction::Save, 0.5},
        {"no duration: a movie past 10 s leaves the list", 15, 0, true, ContinueAction::Remove, 0},
        {"no duration: an episode changes nothing", 15, 0, false, ContinueAction::Nothing, 0},
    };
    for (const LeaveCase& c : cases) {
        const ContinueAction a = continueAction(c.position, c.duration, c.movie);
        EXPECT_EQ(a.kind, c.kind) << c.name;
        EXPECT_DOUBLE_EQ(a.progress, c.progress) << c.name;
    }
}

// One row for stepIndex. An index of -1 means "step from current in the direction of next"; any
// other index is a direct choice. An expected result of -1 means there is nowhere to go.
struct StepCase {
    const char* name;
    const char* current;
    bool next;
    int index;
    int to;
};

TEST(ResumeRules, SteppingStopsAtTheEndsAndWhenTheItemIsGone)
{
    const QStringList ids{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // The rows with "x" matter because a failed lookup usually gives -1, and adding 1 to that
    // would wrongly land on the first item. In the last two rows the chosen index overrides next:
    // from "a" it gives 2 instead of 1, and 3 is refused because it equals the list's size.
    const StepCase cases[] = {
        {"next from the first", "a", true, -1, 1},
        {"previous from the last", "c", false, -1, 1},
        {"next on the last does nothing", "c", true, -1, -1},
        {"previous on the first does nothing", "a", false, -1, -1},
        {"current item not in the list: next does nothing", "x", true, -1, -1},
        {"current item not in the list: previous does nothing", "x", false, -1, -1},
        {"a chosen episode is taken as it is", "a", true, 2, 2},
        {"a chosen index past the end does nothing", "a", true, 3, -1},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(stepIndex(ids, QString::fromLatin1(c.current), c.next, c.index), c.to) << c.name;
}

TEST(DetailValues, MovieValuesFromTheProvider)
{
    // The second argument is false for a movie and true for a series, and it decides which keys
    // are read. Both "description" and "plot" are given here, so the check on the plot also fixes
    // which one wins.
    const DetailValues d = DetailValues::read(json(R"({"cover_big":"http://x/b.jpg","youtube_trailer":"abc",
        "description":"Plot.","plot":"Other","releasedate":"2011-05-07","duration":"01:45:00",
        "country":"Spain, Mexico","video":{"codec_name":"h264"},"rating":7.5,"genre":"Drama"})"), false);
    EXPECT_EQ(d.background, QStringLiteral("http://x/b.jpg"));
    EXPECT_EQ(d.trailer, QStringLiteral("abc"));
    EXPECT_EQ(d.plot, QStringLiteral("Plot."));
    EXPECT_EQ(d.year, QStringLiteral("2011"));
    // Seconds are dropped and leading zeros removed: "01:45:00" becomes "1hr 45min".
    EXPECT_EQ(d.duration, QStringLiteral("1hr 45min"));
    // The count comes from the comma-separated "country" value, so "Spain, Mexico" gives 2.
    EXPECT_EQ(d.languageCount, 2);
    EXPECT_EQ(d.codec, QStringLiteral("h264"));
    // The provider may send the rating as a JSON number; it still has to arrive as text.
    EXPECT_EQ(d.rating, QStringLiteral("7.5"));
    EXPECT_EQ(d.genre, QStringLiteral("Drama"));
}

TEST(DetailValues, OneUnreadableValueLeavesOnlyThatValueEmpty)
{
    // A duration without ":", a plot of the wrong type, a codec that is no
    // object: each of them is empty, everything else is shown.
    const DetailValues d = DetailValues::read(json(R"({"duration":"90","description":["x"],"plot":"Fallback",
        "releasedate":"1999","video":[],"rating":"","genre":"Comedy","country":"France"})"), false);
    EXPECT_EQ(d.duration, QString());
    // "description" is an array here, so reading falls through to "plot".
    EXPECT_EQ(d.plot, QStringLiteral("Fallback"));
    // A bare year without month and day is taken as it stands.
    EXPECT_EQ(d.year, QStringLiteral("1999"));
    EXPECT_EQ(d.codec, QString());
    EXPECT_EQ(d.rating, QString());
    EXPECT_EQ(d.genre, QStringLiteral("Comedy"));
    EXPECT_EQ(d.languageCount, 1);
}

TEST(DetailValues, SeriesReadTheirOwnKeys)
{
    // "cover_big" and "releasedate" are decoys: they are the movie keys, and a series must ignore
    // them in favour of "cover" and "releaseDate".
    const DetailValues d = DetailValues::read(json(R"({"cover":"http://x/c.jpg","cover_big":"no",
        "releaseDate":"2020-03-01","releasedate":"1900","video":{}})"), true);
    EXPECT_EQ(d.background, QStringLiteral("http://x/c.jpg"));
    EXPECT_EQ(d.year, QStringLiteral("2020"));
    EXPECT_EQ(d.codec, QStringLiteral("h264"));  // the series' default
    EXPECT_EQ(d.languageCount, 1);               // no "country"
}

TEST(DetailValues, DurationTexts)
{
    // Two parts are read as hours and minutes, so "00:05" is five minutes, not five seconds. The
    // 59 seconds of "2:07:59" do not round the minutes up. One unreadable part empties the whole
    // text: "1:xx:00" does not become "1hr".
    const std::pair<const char*, const char*> cases[] = {{"01:45:00", "1hr 45min"}, {"00:05", "0hr 5min"},
        {"2:07:59", "2hr 7min"}, {"90", ""}, {"", ""}, {"a:b", ""}, {"1:xx:00", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(DetailValues::durationText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(DetailTiles, EpisodeMinutesAndCastRatings)
{
    // The text holds seconds, divided down to whole minutes: 119 gives 1, not 2. Empty or
    // non-numeric text counts as 0.
    const std::pair<const char*, int> minutes[] = {{"2700", 45}, {"0", 0}, {"", 0}, {"abc", 0}, {"119", 1}};
    for (const auto& [text, m] : minutes)
        EXPECT_EQ(SeasonEpisodesModel::minutesOf(QString::fromLatin1(text)), m) << text;
    // Ratings are rounded to one decimal and always show it, so "8" becomes "8.0"; text that is no
    // number gives an empty string.
    EXPECT_EQ(CastMovieListModel::ratingText(QStringLiteral("7.26")), QStringLiteral("7.3"));
    EXPECT_EQ(CastMovieListModel::ratingText(QStringLiteral("8")), QStringLiteral("8.0"));
    EXPECT_EQ(CastMovieListModel::ratingText(QStringLiteral("n/a")), QString());
}

TEST(SeriesResume, TheEntryOfTheSeriesNamesItsEpisode)
{
    // Each entry reads as series id, ":", episode id, "-", progress. Series 7 has two entries, and
    // the first in the list wins.
    const QStringList entries{QStringLiteral("12:501-0.40"), QStringLiteral("7:88-0.50"),
                              QStringLiteral("7:99-0.10")};
    EXPECT_EQ(SeriesDetailController::resumeEpisodeId(entries, QStringLiteral("7")), QStringLiteral("88"));
    EXPECT_EQ(SeriesDetailController::resumeEpisodeId(entries, QStringLiteral("12")), QStringLiteral("501"));
    // The series id must match in full: "1" is a prefix of "12:501-0.40" but must not find it.
    EXPECT_EQ(SeriesDetailController::resumeEpisodeId(entries, QStringLiteral("1")), QString());
    EXPECT_EQ(SeriesDetailController::resumeEpisodeId({QString()}, QStringLiteral("7")), QString());
}

TEST(SeriesResume, PositionOfAnEpisodeInItsSeason)
{
    EpisodsState s;
    // The seasons are numbered 1 and 3 on purpose, so a season's number and its index in the list
    // differ.
    s.seasons = {std::make_shared<SeasonModel>(Text("S1", 2), Text(), Text("1", 1)),
                 std::make_shared<SeasonModel>(Text("S3", 2), Text(), Text("3", 1))};
    // Sets just the id and the season, the values these lookups are checked on.
    auto episode = [](const char* id, const char* season) {
        EpisodModel::Values v;
        v.id = QString::fromLatin1(id);
        v.season = QString::fromLatin1(season);
        return EpisodModel::create(v);
    };
    s.episods = {episode("a", "1"), episode("b", "1"), episode("c", "3"), episode("d", "3"), episode("e", "3")};
    const auto at = SeriesDetailController::positionOf(s, QStringLiteral("d"));
    // An ASSERT, because the next lines dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(at.has_value());
    // The pair is the season's index, then the episode's index within that season. "d" is fourth
    // in the flat list, but second in season "3", which is itself second: (1, 1).
    EXPECT_EQ(at->first, 1);
    EXPECT_EQ(at->second, 1);
    EXPECT_FALSE(SeriesDetailController::positionOf(s, QStringLiteral("gone")).has_value());
    // Index 1 selects season "3", which holds c, d and e.
    s.selectedSeasonIndex = 1;
    EXPECT_EQ(SeasonEpisodesModel::ofSelectedSeason(s).size(), 3);
    // Only two seasons exist, so index 5 is out of range and must give an empty list.
    s.selectedSeasonIndex = 5;
    EXPECT_TRUE(SeasonEpisodesModel::ofSelectedSeason(s).isEmpty());
}
