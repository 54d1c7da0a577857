// Programme reminders over real store files: kept per playlist across a
// restart, due once a minute before the start on a hand-driven clock and
// ticker, and gone once their programme has begun.
#include "repositories/reminders/reminder_service.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/ticker.h"
#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv;

namespace {

constexpr qint64 kNow = 1'800'000'000;  // any moment: nothing here depends on the time of day

Reminder programme(const QString& channel, qint64 start, const QString& title = QStringLiteral("News"))
{
    return {channel, channel + QStringLiteral(" HD"), title, start, start + 1800};
}

class ReminderServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        appValues().storagePath = m_tmp.path();
        open();
    }
    void TearDown() override
    {
        m_service.reset();
        m_storage.reset();
        appValues().storagePath.clear();
    }

    // A fresh start of the program: new storage and service over the same files.
    void open(const QString& playlist = QStringLiteral("p1"))
    {
        m_service.reset();
        if (m_storage)
            m_storage->flush();
        m_storage.reset();
        m_storage = std::make_unique<StorageRepository>();
        ASSERT_TRUE(QCoro::waitFor(m_storage->initCoreStorage()));
        ASSERT_TRUE(QCoro::waitFor(m_storage->initDataStroage(playlist)));
        m_service = std::make_unique<ReminderService>(*m_storage);
        m_ticker = new ManualTicker;
        m_service->setTicker(m_ticker);
        m_service->setClock([this] { return m_now; });
    }

    QTemporaryDir m_tmp;
    qint64 m_now = kNow;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<ReminderService> m_service;
    ManualTicker* m_ticker = nullptr;
};

}  // namespace

TEST_F(ReminderServiceTest, ToggleSetsThenRemoves)
{
    QSignalSpy changed(m_service.get(), &ReminderService::changed);
    const Reminder r = programme(QStringLiteral("c1"), kNow + 3600);
    EXPECT_TRUE(m_service->toggle(r));
    EXPECT_TRUE(m_service->has(QStringLiteral("c1"), kNow + 3600));
    EXPECT_FALSE(m_service->has(QStringLiteral("c1"), kNow + 3601));
    EXPECT_FALSE(m_service->has(QStringLiteral("c2"), kNow + 3600));
    EXPECT_EQ(m_service->all(), QList<Reminder>{r});
    // The second toggle names the programme by channel and start alone.
    Reminder same = r;
    same.title = QStringLiteral("renamed");
    EXPECT_FALSE(m_service->toggle(same));
    EXPECT_FALSE(m_service->has(QStringLiteral("c1"), kNow + 3600));
    EXPECT_TRUE(m_service->all().isEmpty());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ReminderServiceTest, ProgrammesThatBeganGetNone)
{
    QSignalSpy changed(m_service.get(), &ReminderService::changed);
    EXPECT_FALSE(m_service->toggle(programme(QStringLiteral("c1"), kNow)));
    EXPECT_FALSE(m_service->toggle(programme(QStringLiteral("c1"), kNow - 600)));
    EXPECT_FALSE(m_service->toggle(programme(QString(), kNow + 600)));
    EXPECT_TRUE(m_service->all().isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ReminderServiceTest, SurviveARestartInTheirPlaylistOnly)
{
    const Reminder later = programme(QStringLiteral("c2"), kNow + 7200, QStringLiteral("Film"));
    const Reminder sooner = programme(QStringLiteral("c1"), kNow + 3600, QStringLiteral("Новости"));
    m_service->toggle(later);
    m_service->toggle(sooner);
    open();
    EXPECT_EQ(m_service->all(), (QList<Reminder>{sooner, later}));
    EXPECT_TRUE(m_ticker->isActive());
    // Another playlist has its own (none), and the first one's come back with it.
    open(QStringLiteral("p2"));
    EXPECT_TRUE(m_service->all().isEmpty());
    open(QStringLiteral("p1"));
    EXPECT_EQ(m_service->all().size(), 2);
}

TEST_F(ReminderServiceTest, FollowsTheCurrentDataStore)
{
    m_service->toggle(programme(QStringLiteral("c1"), kNow + 3600));
    QSignalSpy changed(m_service.get(), &ReminderService::changed);
    ASSERT_TRUE(QCoro::waitFor(m_storage->initDataStroage(QStringLiteral("p2"))));
    m_service->reload();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(m_service->all().isEmpty());
    // Without reload, a read sees the store that is current too.
    ASSERT_TRUE(QCoro::waitFor(m_storage->initDataStroage(QStringLiteral("p1"))));
    EXPECT_TRUE(m_service->has(QStringLiteral("c1"), kNow + 3600));
}

TEST_F(ReminderServiceTest, PastOnesAreDroppedWhenRead)
{
    m_service->toggle(programme(QStringLiteral("c1"), kNow + 600));
    m_service->toggle(programme(QStringLiteral("c2"), kNow + 7200));
    // The player was closed over the first one's start.
    m_now = kNow + 900;
    open();
    QSignalSpy due(m_service.get(), &ReminderService::due);
    ASSERT_EQ(m_service->all().size(), 1);
    EXPECT_EQ(m_service->all().constFirst().channelId, QStringLiteral("c2"));
    m_service->check();
    EXPECT_EQ(due.count(), 0);
    // And the store no longer has it either.
    open();
    EXPECT_EQ(m_service->all().size(), 1);
}

TEST_F(ReminderServiceTest, DueOnceAMinuteBeforeTheStart)
{
    const Reminder r = programme(QStringLiteral("c1"), kNow + 3600);
    m_service->toggle(r);
    QSignalSpy due(m_service.get(), &ReminderService::due);
    QSignalSpy changed(m_service.get(), &ReminderService::changed);
    // The ticker never sleeps longer than a minute; early wake-ups fire nothing.
    ASSERT_TRUE(m_ticker->isActive());
    EXPECT_LE(m_ticker->interval(), 60'000);
    m_now = kNow + 3600 - 61;
    ASSERT_TRUE(m_ticker->fire());
    EXPECT_EQ(due.count(), 0);
    EXPECT_TRUE(m_ticker->isActive());
    EXPECT_EQ(m_ticker->interval(), 1000);
    m_now = kNow + 3600 - 60;
    ASSERT_TRUE(m_ticker->fire());
    ASSERT_EQ(due.count(), 1);
    EXPECT_EQ(due.at(0).at(0).value<Reminder>(), r);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(m_service->has(QStringLiteral("c1"), kNow + 3600));
    EXPECT_FALSE(m_ticker->isActive());
    // Once: later checks and a restart bring it back no more.
    m_now += 30;
    m_service->check();
    open();
    m_service->check();
    EXPECT_EQ(due.count(), 1);
    EXPECT_TRUE(m_service->all().isEmpty());
}

TEST_F(ReminderServiceTest, LateWakeUpStillFiresWhileOnAirButNotAfter)
{
    const Reminder onAir = programme(QStringLiteral("c1"), kNow + 600);
    const Reminder over = programme(QStringLiteral("c2"), kNow + 300);
    m_service->toggle(onAir);
    m_service->toggle(over);
    QSignalSpy due(m_service.get(), &ReminderService::due);
    // The machine slept from now until after the second one ended.
    m_now = kNow + 300 + 1800 + 10;
    ASSERT_TRUE(m_ticker->fire());
    ASSERT_EQ(due.count(), 1);
    EXPECT_EQ(due.at(0).at(0).value<Reminder>(), onAir);
    EXPECT_TRUE(m_service->all().isEmpty());
}

TEST_F(ReminderServiceTest, SetWithinTheLastMinuteIsDueAtOnce)
{
    QSignalSpy due(m_service.get(), &ReminderService::due);
    EXPECT_FALSE(m_service->toggle(programme(QStringLiteral("c1"), kNow + 30)));
    EXPECT_EQ(due.count(), 1);
}

TEST_F(ReminderServiceTest, UnreadableStoredTextGivesNoneAndLosesNothingElse)
{
    m_storage->saveStringData(ReminderService::STORE_KEY, QStringLiteral("{not json"));
    m_storage->saveStringData(QStringLiteral("favorite-channels"), QStringLiteral("a,b"));
    open();
    EXPECT_TRUE(m_service->all().isEmpty());
    EXPECT_TRUE(m_service->toggle(programme(QStringLiteral("c1"), kNow + 3600)));
    EXPECT_EQ(m_storage->getStringData(QStringLiteral("favorite-channels")), QStringLiteral("a,b"));
    // Entries without a channel or a start are skipped, the others kept.
    m_storage->saveStringData(ReminderService::STORE_KEY,
                              QStringLiteral(R"([{"channel":"","start":1900000000},{"channel":"c9"},)"
                                             R"({"channel":"c3","name":"C3","title":"T","start":1900000000,"stop":1900001800}])"));
    open();
    ASSERT_EQ(m_service->all().size(), 1);
    EXPECT_EQ(m_service->all().constFirst(),
              (Reminder{QStringLiteral("c3"), QStringLiteral("C3"), QStringLiteral("T"), 1'900'000'000, 1'900'001'800}));
}

TEST_F(ReminderServiceTest, DueOnesWaitForAListener)
{
    const Reminder r = programme(QStringLiteral("c1"), kNow + 3600);
    m_service->toggle(r);
    m_now = kNow + 3600 - 30;
    // Nobody listens (the splash screen): nothing is lost, the ticker waits its longest.
    m_service->check();
    EXPECT_TRUE(m_service->has(QStringLiteral("c1"), kNow + 3600));
    EXPECT_TRUE(m_ticker->isActive());
    EXPECT_EQ(m_ticker->interval(), 60'000);
    QSignalSpy due(m_service.get(), &ReminderService::due);
    m_service->check();
    ASSERT_EQ(due.count(), 1);
    EXPECT_EQ(due.at(0).at(0).value<Reminder>(), r);
    EXPECT_TRUE(m_service->all().isEmpty());
}
