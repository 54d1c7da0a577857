// The provider half: login, catalogue, details, guide, catch-up, M3U, TMDB.
#include "server_test_util.h"

using nv::test::LocalServer;
using namespace nv::test;

namespace {

// Failures are recorded without stopping the test: anything but an array comes back as an empty
// one, so callers that loop over the result do nothing.
QJsonArray arrayOf(const LocalServer& server, const QString& path)
{
    const auto r = server.get(path);
    EXPECT_EQ(r.status, 200) << path.toStdString();
    const QJsonDocument doc = jsonOf(r);
    EXPECT_TRUE(doc.isArray()) << path.toStdString() << ": " << r.body.left(200).constData();
    return doc.array();
}

// NV_TEST_DATA must be a string literal, because it is joined with "/" at compile time. A missing
// file is reported and reads as empty.
QByteArray fixture(const QString& relative)
{
    QFile f(QStringLiteral(NV_TEST_DATA "/") + relative);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
    return f.readAll();
}

// Ids occur as numbers and as strings; both 42 and "42" give the text 42 for use in an address. A
// value of another kind gives 0.
QString text(const QJsonValue& v) { return v.isString() ? v.toString() : QString::number(v.toInteger()); }

}  // namespace

TEST(Provider, LoginReportsTheClockInTheConfiguredZone)
{
    LocalServer server({.args = {"--tz", "Asia/Tokyo"}});
    ASSERT_TRUE(server.isRunning());
    const QJsonObject login = jsonOf(server.get(playerApi())).object();
    const QJsonObject user = login.value("user_info").toObject();
    const QJsonObject info = login.value("server_info").toObject();
    // toInt() does not convert strings, so this passes only if auth is a JSON number, while
    // exp_date below must be a string.
    EXPECT_EQ(user.value("auth").toInt(), 1);
    EXPECT_EQ(user.value("status").toString(), "Active");
    EXPECT_TRUE(user.value("exp_date").isString());
    EXPECT_EQ(info.value("timezone").toString(), "Asia/Tokyo");
    const qint64 stamp = info.value("timestamp_now").toInteger();
    // Five seconds leave room for the time between the server's reading of the clock and this one.
    EXPECT_LE(qAbs(stamp - QDateTime::currentSecsSinceEpoch()), 5);
    // The wall clock read as UTC is nine hours ahead of the epoch clock.
    const QDateTime wall = QDateTime::fromString(info.value("time_now").toString(), "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(wall.isValid());
    // Tokyo has no daylight saving time, so the difference is 32400 seconds all year. The exact
    // match needs both members to describe the same second.
    EXPECT_EQ(QDateTime(wall.date(), wall.time(), QTimeZone::utc()).toSecsSinceEpoch() - stamp, 9 * 3600);
}

TEST(Provider, WrongCredentialsGetTheFailedLoginOfRealPanels)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const QByteArray failed = R"({"user_info":{"auth":0}})";
    // A wrong password with and without an action, an unknown user and a request without any login
    // must all give the same body.
    for (const QString& path : {playerApi({}, "demo", "wrong"), playerApi("get_live_streams", "demo", "wrong"),
             playerApi({}, "nobody", "x"), QStringLiteral("/player_api.php")})
        EXPECT_EQ(server.get(path).body.trimmed(), failed) << path.toStdString();
    // Streams and the playlist download signal a wrong login by HTTP status, unlike the player API
    // above, which answers with JSON.
    EXPECT_EQ(server.get("/live/demo/wrong/1.ts").status, 401);
    EXPECT_EQ(server.get("/get.php?username=demo&password=wrong").status, 401);
}

TEST(Provider, CatalogueActionsAreConsistent)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // Ties a category list to the item list that refers to it. idKey differs because series are
    // identified by series_id and the other two by stream_id.
    struct Case {
        const char* categories;
        const char* items;
        const char* idKey;
        int expected;
    };
    const Case cases[] = {{"get_live_categories", "get_live_streams", "stream_id", 30},
        {"get_vod_categories", "get_vod_streams", "stream_id", 40}, {"get_series_categories", "get_series", "series_id", 12}};
    for (const Case& c : cases) {
        // Collected before the items are read, so that each item's category can be looked up in
        // it.
        QSet<QString> categoryIds;
        for (const QJsonValue& v : arrayOf(server, playerApi(c.categories))) {
            const QJsonObject o = v.toObject();
            EXPECT_TRUE(o.value("category_id").isString());
            EXPECT_FALSE(o.value("category_name").toString().isEmpty());
            categoryIds.insert(o.value("category_id").toString());
        }
        const QJsonArray items = arrayOf(server, playerApi(c.items));
        EXPECT_EQ(items.size(), c.expected) << c.items;
        QSet<QString> used;
        for (const QJsonValue& v : items) {
            const QJsonObject o = v.toObject();
            // Item ids must be numbers here, while the category ids above must be strings.
            EXPECT_TRUE(o.value(c.idKey).isDouble()) << c.items;
            EXPECT_TRUE(categoryIds.contains(o.value("category_id").toString())) << c.items;
            used.insert(o.value("category_id").toString());
        }
        EXPECT_EQ(used, categoryIds) << c.items << ": every category has items";
        // Filtering by category as panels do.
        const QString first = *categoryIds.begin();
        for (const QJsonValue& v : arrayOf(server, playerApi(c.items) + "&category_id=" + first))
            EXPECT_EQ(v.toObject().value("category_id").toString(), first);
    }
    // Channel fields the player reads, with the panels' mixed types.
    const QJsonArray channels = arrayOf(server, playerApi("get_live_streams"));
    // Each flag is set as soon as one channel shows the trait. The list as a whole must cover all
    // three; a single channel need not.
    bool archived = false, textDuration = false, noIcon = false;
    for (const QJsonValue& v : channels) {
        const QJsonObject o = v.toObject();
        EXPECT_EQ(o.value("stream_type").toString(), "live");
        archived |= o.value("tv_archive").toInt() == 1;
        textDuration |= o.value("tv_archive_duration").isString();
        // A missing or null icon also reads as an empty string and counts.
        noIcon |= o.value("stream_icon").toString().isEmpty();
    }
    EXPECT_TRUE(archived && textDuration && noIcon);
    // Addresses point back here, with slashes escaped like real panels.
    EXPECT_TRUE(server.get(playerApi("get_vod_streams")).body.contains("http:\\/\\/127.0.0.1:"));
}

TEST(Provider, SubFolderAndPlaylistAddressForms)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // The doubled slash is what results when a base address that ends in a slash is joined with a
    // path that begins with one.
    const QString sub = QStringLiteral("/sub//player_api.php?username=demo&password=demo1234");
    EXPECT_EQ(jsonOf(server.get(sub)).object().value("user_info").toObject().value("auth").toInt(), 1);
    EXPECT_EQ(jsonOf(server.get(sub + "&action=get_live_streams")).array().size(), 30);
    // Streams have to accept the same folder and doubled slash as the API, since a player builds
    // both from one base address.
    const auto live = server.probeStream("/sub//live/demo/demo1234/3.ts", 1.0);
    EXPECT_EQ(live.status, 200);
    EXPECT_EQ(live.head.at(0), 0x47);
    // This form carries user name, password and type as path segments instead of query parameters.
    const auto m3u = server.get("/playlist/demo/demo1234/m3u_plus");
    EXPECT_EQ(m3u.status, 200);
    EXPECT_TRUE(m3u.body.startsWith("#EXTM3U"));
}

TEST(Provider, DetailsOfListedItemsAndUnknownIds)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const QJsonObject movie = arrayOf(server, playerApi("get_vod_streams")).at(3).toObject();
    // The id is taken from the list rather than written here, so the test follows the path of a
    // player from the catalogue to the details.
    const QJsonObject vod = jsonOf(server.get(playerApi("get_vod_info") + "&vod_id=" + text(movie.value("stream_id")))).object();
    const QJsonObject info = vod.value("info").toObject();
    EXPECT_TRUE(info.value("duration").toString().contains(':'));
    EXPECT_FALSE(info.value("description").toString().isEmpty());
    EXPECT_TRUE(info.value("video").isObject());
    // Comparing the JSON values checks the type too: a number in the list and a string here would
    // fail.
    EXPECT_EQ(vod.value("movie_data").toObject().value("stream_id"), movie.value("stream_id"));
    // For an unknown id, info is an empty array and not an object, so a reader has to allow for
    // both types.
    EXPECT_EQ(server.get(playerApi("get_vod_info") + "&vod_id=1").body, R"({"info":[]})");

    // Episodes of every series can be played; both episode forms occur.
    bool objectForm = false, listForm = false;
    for (const QJsonValue& v : arrayOf(server, playerApi("get_series"))) {
        const QString id = text(v.toObject().value("series_id"));
        const QJsonObject series = jsonOf(server.get(playerApi("get_series_info") + "&series_id=" + id)).object();
        ASSERT_FALSE(series.value("seasons").toArray().isEmpty());
        // Seasons come either as an object keyed by season number, where the first is "1", or as a
        // list of lists, where the first is at index 0. Both are reduced to the episodes of the
        // first season.
        const QJsonValue episodes = series.value("episodes");
        QJsonArray firstSeason;
        if (episodes.isObject()) {
            objectForm = true;
            firstSeason = episodes.toObject().value("1").toArray();
        } else {
            listForm = true;
            firstSeason = episodes.toArray().at(0).toArray();
        }
        ASSERT_FALSE(firstSeason.isEmpty());
        const QJsonObject ep = firstSeason.at(0).toObject();
        // The episode id must be a string: toString() gives an empty text for a number, and the
        // address would then name no episode.
        const auto r = server.get("/series/demo/demo1234/" + ep.value("id").toString() + ".mkv",
            {{"Range", "bytes=0-1023"}});
        EXPECT_EQ(r.status, 206);
        // The range 0-1023 includes both ends, hence 1024 bytes.
        EXPECT_EQ(r.body.size(), 1024);
    }
    EXPECT_TRUE(objectForm && listForm);
    // An unknown series gets a bare empty array, unlike an unknown movie, which keeps the info
    // member.
    EXPECT_EQ(server.get(playerApi("get_series_info") + "&series_id=999").body, "[]");
}

TEST(Provider, GuideCoversADayEachWayWithArchiveFlags)
{
    LocalServer server({.args = {"--tz", "America/New_York"}});
    ASSERT_TRUE(server.isRunning());
    const QTimeZone ny("America/New_York");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const char* stream : {"2", "4"}) {  // 2 has catch-up, 4 has not
        // Relies on the list being in order of stream id starting at 1: stream 2 is at index 1 and
        // stream 4 at index 3.
        const QJsonObject channel = arrayOf(server, playerApi("get_live_streams")).at(QString(stream).toInt() - 1).toObject();
        const bool catchup = channel.value("tv_archive").toInt() == 1;
        const QJsonArray listings = jsonOf(server.get(playerApi("get_simple_data_table") + "&stream_id=" + stream))
                                        .object().value("epg_listings").toArray();
        ASSERT_GT(listings.size(), 20);
        // The extreme start values let the first programme replace both limits. A previousStop of
        // 0 means that no programme has been read yet.
        qint64 first = LLONG_MAX, last = 0, previousStop = 0;
        int onAir = 0, archived = 0;
        for (const QJsonValue& v : listings) {
            const QJsonObject p = v.toObject();
            // The time stamps are sent as strings, so toInteger() on the value would give 0.
            const qint64 start = p.value("start_timestamp").toString().toLongLong();
            const qint64 stop = p.value("stop_timestamp").toString().toLongLong();
            // Each programme starts exactly when the one before it stops, so the listing must be
            // in order, without gaps or overlaps.
            EXPECT_TRUE(previousStop == 0 || previousStop == start);
            previousStop = stop;
            first = qMin(first, start);
            last = qMax(last, stop);
            // "start" is the provider's wall clock for start_timestamp.
            EXPECT_EQ(QDateTime::fromSecsSinceEpoch(start, ny).toString("yyyy-MM-dd HH:mm:ss"), p.value("start").toString());
            // Titles travel as Base64 of UTF-8 text; one that decodes to nothing fails.
            EXPECT_FALSE(QString::fromUtf8(QByteArray::fromBase64(p.value("title").toString().toLatin1())).isEmpty());
            EXPECT_TRUE(p.value("description").isString());
            // Adds up the 0 or 1 of each programme; the total must be 1, so that one programme,
            // and no more, is on air.
            onAir += p.value("now_playing").toInt();
            const bool archive = p.value("has_archive").toInt() == 1;
            archived += archive;
            if (archive) {
                // Only a programme that has ended can be archived. The extra second covers the
                // clock moving on between reading now and the server's answer.
                EXPECT_LE(stop, now + 1);
            }
        }
        EXPECT_EQ(onAir, 1);
        // 23 hours instead of 24 leave an hour of slack for where the first and last programme
        // happen to begin and end.
        EXPECT_LE(first, now - 23 * 3600);
        EXPECT_GE(last, now + 23 * 3600);
        // Works in both directions: a channel with catch-up needs at least one archived programme,
        // and one without must have none.
        EXPECT_EQ(archived > 0, catchup) << stream;
    }
    EXPECT_EQ(server.get(playerApi("get_simple_data_table") + "&stream_id=9999").body, R"({"epg_listings":[]})");
    EXPECT_EQ(jsonOf(server.get(playerApi("get_short_epg") + "&stream_id=2&limit=3")).object()
                  .value("epg_listings").toArray().size(), 3);
}

TEST(Provider, CatchUpServesPastProgrammesOfArchivedChannels)
{
    LocalServer server({.args = {"--tz", "Europe/London"}});
    ASSERT_TRUE(server.isRunning());
    const QTimeZone london("Europe/London");
    // Catch-up takes the start as the provider's wall clock, with a colon after the date and a
    // dash between hour and minute. In summer London is an hour ahead of UTC, so a UTC text would
    // ask for the wrong hour.
    const auto at = [&](qint64 epoch) {
        return QDateTime::fromSecsSinceEpoch(epoch, london).toString("yyyy-MM-dd:HH-mm");
    };
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The requests with the right login share this part and differ only in stream and start.
    const QString base = "/streaming/timeshift.php?username=demo&password=demo1234&duration=30";
    const auto past = server.probeStream(base + "&stream=2&start=" + at(now - 7200), 1.0);
    EXPECT_EQ(past.status, 200);
    // The probe lasts one second, so this amount shows that media is really flowing and not just
    // an error text.
    EXPECT_GT(past.bytes, 10000);
    const auto records = server.requests("/streaming/timeshift.php");
    ASSERT_FALSE(records.isEmpty());
    // The password stands in the query here and not in the path, and must be masked in that place
    // too.
    EXPECT_FALSE(records.last().toObject().value("target").toString().contains("demo1234"));

    EXPECT_EQ(server.get(base + "&stream=4&start=" + at(now - 7200)).status, 404);   // no catch-up
    EXPECT_EQ(server.get(base + "&stream=2&start=" + at(now + 7200)).status, 404);   // future
    // A start that cannot be read is a bad request, as opposed to a readable time for which there
    // is nothing to play.
    EXPECT_EQ(server.get(base + "&stream=2&start=yesterday").status, 400);
    // Stream and start are those of the request that succeeded, which leaves the password as the
    // reason.
    EXPECT_EQ(server.get("/streaming/timeshift.php?username=demo&password=x&stream=2&duration=30&start="
                  + at(now - 7200)).status, 401);
}

TEST(Provider, CapturedPanelsAreServedVerbatim)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // Each name serves three purposes: user name, password and the folder with the expected files.
    for (const char* panel : {"eternal", "hellraiser", "iris", "tnt"}) {
        const QString dir = QStringLiteral("provider/real/%1/").arg(panel);
        EXPECT_EQ(server.get(playerApi({}, panel, panel)).body, fixture(dir + "auth.json")) << panel;
        for (const char* action : {"get_live_categories", "get_live_streams", "get_vod_categories",
                 "get_vod_streams", "get_series_categories", "get_series"})
            EXPECT_EQ(server.get(playerApi(action, panel, panel)).body, fixture(dir + action + ".json")) << panel << action;
        // Details do not come from the panel's own folder: all four accounts share one file.
        EXPECT_EQ(server.get(playerApi("get_vod_info", panel, panel) + "&vod_id=1").body,
            fixture("provider/shaped/get_vod_info.json"));
    }
    // Shaped variants by id, and the expired account answering everything with its login.
    EXPECT_EQ(server.get(playerApi("get_vod_info", "shaped", "shaped") + "&vod_id=4").body,
        fixture("provider/shaped/get_vod_info.sparse.json"));
    // The id selects the variant of the answer; this one has the episodes as a list of lists.
    EXPECT_EQ(server.get(playerApi("get_series_info", "shaped", "shaped") + "&series_id=5").body,
        fixture("provider/shaped/get_series_info.episodes_list_of_lists.json"));
    EXPECT_EQ(server.get(playerApi("get_simple_data_table", "shaped", "shaped") + "&stream_id=5").body,
        fixture("provider/shaped/get_simple_data_table.array_form.json"));
    // The request asks for channels but gets the login object, so a player has to notice that this
    // is no array.
    EXPECT_EQ(server.get(playerApi("get_live_streams", "expired", "expired")).body,
        fixture("provider/shaped/auth_expired.json"));
}

TEST(Provider, M3uPlaylists)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // The real files byte for byte, CR LF included.
    for (const char* name : {"real-small.m3u", "real-small-crlf.m3u", "cases/ipytv__m3u_plus.m3u"})
        EXPECT_EQ(server.get(QStringLiteral("/m3u/") + name).body, fixture(QStringLiteral("m3u/") + name)) << name;
    // The file itself exists and is read by another test, so the 404 shows that the path cannot
    // climb out of the m3u folder.
    EXPECT_EQ(server.get("/m3u/../provider/real/iris/auth.json").status, 404);

    // The generated list: every entry carries tvg- attributes and an address of
    // the right kind for the player's classification, and the addresses play.
    const QByteArray demo = server.get("/m3u/demo.m3u").body;
    // Dropping empty parts removes the one after the final line break, which leaves the header and
    // complete pairs.
    const QStringList lines = QString::fromUtf8(demo).split('\n', Qt::SkipEmptyParts);
    int live = 0, movies = 0, episodes = 0;
    for (int i = 1; i + 1 < lines.size(); i += 2) {
        ASSERT_TRUE(lines[i].startsWith("#EXTINF:-1 tvg-")) << lines[i].toStdString();
        const QString url = lines[i + 1];
        ASSERT_TRUE(url.startsWith(server.baseUrl())) << url.toStdString();
        // The order of the checks sorts the entries: an address that names neither a movie nor a
        // series counts as live, and so does the HLS channel.
        if (url.contains("/movie"))
            ++movies;
        else if (url.contains("/series/")) {
            ++episodes;
            EXPECT_TRUE(QRegularExpression(" S[0-9]{2} E[0-9]{2}").match(lines[i]).hasMatch());
        } else
            ++live;
    }
    EXPECT_EQ(live, 31);  // 30 channels and one HLS channel
    EXPECT_EQ(movies, 40);
    // The catalogue has 12 series, so more than 24 means over two episodes per series on average.
    EXPECT_GT(episodes, 24);
    EXPECT_EQ(server.get("/stream/movie/10001.mkv", {{"Range", "bytes=0-99"}}).status, 206);
    EXPECT_EQ(server.get("/stream/series/20000.mkv", {{"Range", "bytes=0-99"}}).status, 206);
    const auto hls = server.get("/stream/live/1.m3u8");
    EXPECT_TRUE(hls.body.startsWith("#EXTM3U"));
    EXPECT_TRUE(hls.body.contains("#EXT-X-MEDIA-SEQUENCE:"));
    // The segment addresses are absolute, so the server's own part is cut off before the path goes
    // to get(). first() needs at least one match.
    const QString segment = QString::fromUtf8(hls.body).split('\n').filter(".ts").first();
    EXPECT_EQ(server.get(segment.mid(server.baseUrl().size())).status, 200);
    // The demo's off-air channel answers 503, whichever address form asks for it.
    EXPECT_EQ(server.get("/stream/live/29.ts").status, 503);
    EXPECT_EQ(server.get("/stream/live/29.m3u8").status, 503);
    EXPECT_EQ(server.get("/live/demo/demo1234/29.ts").status, 503);
    // The account as M3U uses the account's stream paths.
    EXPECT_TRUE(server.get("/get.php?username=demo&password=demo1234&type=m3u_plus").body.contains("/live/demo/demo1234/1.ts"));
}

TEST(Provider, TmdbStandIn)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const QString key = QStringLiteral("?api_key=%1&language=en-US").arg(LocalServer::kTmdbKey);
    // Compared byte for byte with the stored answer, so nothing may be reformatted on the way.
    EXPECT_EQ(server.get("/tmdb/3/movie/550/credits" + key).body, fixture("tmdb/movie_550_credits.trimmed.json"));
    EXPECT_EQ(server.get("/tmdb/3/person/31/movie_credits" + key).body,
        fixture("tmdb/person_31_movie_credits.trimmed.json"));
    // Follows a link the way a player does: from the cast of a movie to the id of its first
    // person, and from there to that person's films, which must not be empty.
    const QJsonArray cast = jsonOf(server.get("/tmdb/3/movie/900004/credits" + key)).object().value("cast").toArray();
    ASSERT_GE(cast.size(), 5);
    const QString person = text(cast.at(0).toObject().value("id"));
    EXPECT_FALSE(jsonOf(server.get("/tmdb/3/person/" + person + "/movie_credits" + key)).object().value("cast").toArray().isEmpty());
    // The key is right, so the 404 is due to the empty id between the slashes.
    EXPECT_EQ(server.get("/tmdb/3/movie//credits" + key).status, 404);
    // The same movie is found with the right key above, so only the key leads to the 401.
    EXPECT_EQ(server.get("/tmdb/3/movie/550/credits?api_key=wrong").status, 401);

    const auto face = server.get("/tmdb/t/p/w220_and_h330_face/8nytsqL59SFJTVYVrN72k6qkGgJ.jpg");
    EXPECT_EQ(face.status, 200);
    EXPECT_EQ(face.header("Content-Type"), "image/jpeg");
    // JPEG data starts with FF D8, and PNG data with 89 followed by the letters PNG. The content
    // is checked this way besides the declared type.
    EXPECT_TRUE(face.body.startsWith("\xff\xd8"));
    const auto logo = server.get("/images/logo/4.png");
    EXPECT_TRUE(logo.body.startsWith("\x89PNG"));
    EXPECT_EQ(server.get("/images/missing/9.png").status, 404);
}

TEST(Provider, GeneratedCatalogueFollowsSizeAndSeed)
{
    // a and b have identical settings and c differs only in the seed, so a difference between a
    // and c comes from the seed.
    LocalServer a({.args = {"--catalogue-size", "3000", "--seed", "7"}, .media = false});
    LocalServer b({.args = {"--catalogue-size", "3000", "--seed", "7"}, .media = false});
    LocalServer c({.args = {"--catalogue-size", "3000", "--seed", "8"}, .media = false});
    ASSERT_TRUE(a.isRunning() && b.isRunning() && c.isRunning());
    for (const char* action : {"get_live_streams", "get_vod_streams", "get_series"}) {
        const QJsonArray items = arrayOf(a, playerApi(action));
        // Series number a quarter of the requested size: 3000 / 4 = 750.
        EXPECT_EQ(items.size(), QString(action) == "get_series" ? 750 : 3000) << action;
        // Same seed, same catalogue (addresses aside, which name each server's port).
        auto strip = [](const LocalServer& s, QByteArray body) {
            // Each server has its own port, so the raw bodies of a and b would differ. The check
            // against c needs this as well, or the port alone would satisfy it. body is a copy,
            // because replace() changes it in place.
            return body.replace("127.0.0.1:" + QByteArray::number(s.port()), "HOST");
        };
        EXPECT_EQ(strip(a, a.get(playerApi(action)).body), strip(b, b.get(playerApi(action)).body)) << action;
        // A seed that was ignored would pass the check above; this one shows that it has an
        // effect.
        EXPECT_NE(strip(a, a.get(playerApi(action)).body), strip(c, c.get(playerApi(action)).body)) << action;
    }
}
