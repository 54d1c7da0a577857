// A playlist selection that starts while the previous playlist's catalogue is
// still downloading: the old load must neither publish its lists nor cache
// them in the data store that now belongs to the new playlist. Real
// selection, real catalogue state and repositories, the bundled server.
#include "blocs/content/content_bloc.h"
#include "blocs/playlist/playlist_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include <QCoroTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace nv;
using S = ContentProcessStatus;

namespace {

const QStringList kProviderKeys{QStringLiteral("saved-movie-categories"), QStringLiteral("saved-series-categories"),
                                QStringLiteral("saved-channel-categories"), QStringLiteral("saved-movies"),
                                QStringLiteral("saved-series"), QStringLiteral("saved-channels")};

struct Player {
    Player()
        : util(storage, {[] { return QString(); }, [] { return QString(); }}),
          repository(storage, util, codec),
          playlists(&repository),
          context(&playlists, nullptr, &bloc)
    {
        appValues().storagePath = dir.path();
        EXPECT_TRUE(QCoro::waitFor(storage.initCoreStorage()));
        QObject::connect(&bloc, &ContentBloc::stateChanged, &bloc, [this](const ContentState& s) {
            seen.push_back({s, storage.currentDataStoreName()});
        });
    }
    ~Player()
    {
        QTest::qWait(100);
        storage.flush();
    }
    void select(const QString& id) { playlists.selectPlayList(&context, id, false); }

    struct Seen {
        ContentState state;
        QString store;  // data store that was current when the state came
    };
    QTemporaryDir dir;
    StorageRepository storage;
    UtilRepository util;
    DataEncodeRepository codec;
    PlaylistRepository repository;
    PlayListBloc playlists;
    PlayerRepository player{storage, util};
    ContentRepository content{storage};
    ContentBloc bloc{&content, &player, &storage};
    SessionContext context;
    std::vector<Seen> seen;
};

class SupersededLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.isRunning()) << m_server.log().toStdString();
        m_saved = appValues();
    }
    void TearDown() override { appValues() = m_saved; }

    test::LocalServer m_server{[] {
        test::LocalServer::Options o;
        o.media = false;
        return o;
    }()};
    AppValues m_saved;
};

}  // namespace

TEST_F(SupersededLoad, OldCatalogueNeverReachesTheNewPlaylist)
{
    Player app;
    const PlayListModel a{QStringLiteral("31"), m_server.providerUrl(), QStringLiteral("Provider")};
    const PlayListModel b{QStringLiteral("32"), m_server.m3uUrl(), QStringLiteral("M3U")};
    const QString storeA = StorageRepository::setBoxName(a.id);
    const QString storeB = StorageRepository::setBoxName(b.id);
    app.playlists.updatePlayLists({a, b});

    // A's movie list answers late; meanwhile B is chosen, and B's provider
    // test (a login that fails) is slow too, so A's movies arrive while B's
    // data store is already the open one.
    m_server.addFault({.action = QStringLiteral("get_vod_streams"), .mode = QStringLiteral("delay"), .ms = 700, .times = 1});
    app.select(a.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.requests(QStringLiteral("/player_api.php")).isEmpty()
                                              && app.bloc.state().status == S::LOADING; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (const QJsonValue& r : m_server.requests(QStringLiteral("/player_api.php")))
            if (r.toObject().value(QStringLiteral("target")).toString().contains(QStringLiteral("get_vod_streams")))
                return true;
        return false;
    }, 5000));
    m_server.addFault({.path = QStringLiteral("/m3u/demo.m3u/player_api.php"), .mode = QStringLiteral("delay"), .ms = 1500, .times = 1});
    app.select(b.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.playlists.state().selectedPlaylistId.value_or(QString()) == b.id; }, 15000));
    QTest::qWait(300);

    // B's catalogue is the one shown.
    EXPECT_EQ(app.storage.currentDataStoreName(), storeB);
    EXPECT_EQ(app.bloc.state().status, S::LOADED);
    EXPECT_FALSE(app.bloc.state().channels.isEmpty());
    EXPECT_FALSE(app.bloc.state().channels.first()->m3uUrl().isEmpty()) << "the M3U playlist's channels";

    // Nothing of A was published once B's data store was open.
    for (const Player::Seen& s : app.seen) {
        if (s.store != storeB)
            continue;
        if (s.state.status == S::LOADED) {
            for (const ChannelPtr& c : s.state.channels)
                EXPECT_FALSE(c->m3uUrl().isEmpty()) << "a provider channel was published for the M3U playlist";
        }
    }
    int loaded = 0;
    for (const Player::Seen& s : app.seen)
        loaded += s.state.status == S::LOADED;
    EXPECT_EQ(loaded, 1) << "only B's catalogue is published";

    // B's data store holds B's playlist text and none of A's provider lists.
    EXPECT_FALSE(app.storage.getStringData(QStringLiteral("saved-m3u-data")).isEmpty());
    for (const QString& key : kProviderKeys)
        EXPECT_TRUE(app.storage.getStringData(key).isEmpty()) << key.toStdString() << " of A in B's data store";

    // A's own store keeps what A had cached before it was left.
    ASSERT_TRUE(QCoro::waitFor(app.storage.initDataStroage(a.id)));
    EXPECT_FALSE(app.storage.getStringData(QStringLiteral("saved-movie-categories")).isEmpty());
    EXPECT_TRUE(app.storage.getStringData(QStringLiteral("saved-m3u-data")).isEmpty());
}
