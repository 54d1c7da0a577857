// The settings table over a real core store: every entry's default, a round
// trip through its setter, and the text forms earlier versions stored.
#include "repositories/player/player_repository.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv;
using Setting = SettingsRepository::Setting;

namespace {

// Checks the settings table against a real core store kept in a temporary directory. The fixture
// opens an empty store for each test, and each test builds its own SettingsRepository over it.
// Values go in through setValue, the typed setters or applyEnvironment, and come out through
// value, the typed getters or a PlayerRepository. The helpers stored and store bypass the
// repository and work on the raw text under an entry's key, so a test can see exactly what was
// written or plant text the setters would refuse.
class Settings : public ::testing::Test {
protected:
    // The storage path is set before the store is opened, so the order of these steps matters. A
    // fatal failure here makes gtest skip the test body, so no test runs on a store that did not
    // open.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        appValues().storagePath = m_dir.path();
        ASSERT_TRUE(QCoro::waitFor(m_storage.initCoreStorage()));
    }
    // The marker default tells a key that was never written from one that holds an empty text.
    QString stored(Setting s) const
    {
        return m_storage.getCoreData(QString::fromLatin1(SettingsRepository::entry(s).key), QStringLiteral("<absent>"));
    }
    void store(Setting s, const QString& text)
    {
        m_storage.saveCoreData(QString::fromLatin1(SettingsRepository::entry(s).key), text);
    }

    // Declared before the storage so that it is destroyed after it: the directory is removed only
    // once the storage object is gone.
    QTemporaryDir m_dir;
    StorageRepository m_storage;
};

// The other value must differ from the default, because the test expects the first write to
// announce a change.
struct Row {
    Setting setting;
    const char* key;
    QVariant defaultValue;
    QVariant other;           // a value to write
    // Written out by hand, so a change of the stored format fails the test: booleans are 0 or 1,
    // the size keeps one decimal (52.0), and a colour is its ARGB bits as an unsigned decimal, so
    // 0xFFFF0000 is 4294901760.
    const char* otherStored;  // ... and the text it is stored as
};

// Every core store entry: its key, its default, and a write with its stored text.
const Row kRows[] = {
    {Setting::TimeFormat, "time-format", QStringLiteral("12-hour"), QStringLiteral("24-hour"), "24-hour"},
    {Setting::ContentUpdatePeriod, "content-update-period", 1, 2, "2"},
    {Setting::ChannelSort, "sort-channel-type", QStringLiteral("default"), QStringLiteral("z-a"), "z-a"},
    {Setting::ArchiveIconVisible, "visible-archive-icon", true, false, "0"},
    {Setting::ChannelAutoPlay, "channel-auto-play", true, false, "0"},
    {Setting::LanguageCode, "language-code", QString(), QStringLiteral("pt_br"), "pt_br"},
    {Setting::LockCode, "lock-code", QString(), QStringLiteral("1234"), "1234"},
    {Setting::PipPosition, "pip-position", 0, 2, "2"},
    {Setting::SubtitleSize, "subtitle-size", 40.0, 52.0, "52.0"},
    {Setting::SubtitleColor, "subtitle-color", QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFFF0000), "4294901760"},
    {Setting::SubtitleBackgroundColor, "subtitle-background-color", QColor::fromRgba(0xDD000000),
     QColor::fromRgba(0x80112233), "2148606515"},
    {Setting::SubtitleEnabled, "subtitle-enabled", true, false, "0"},
    {Setting::DownloadLimitMb, "download-limit-mb", 256, 64, "64"},
    {Setting::GroupBackupSources, "group-backup-sources", true, false, "0"},
    {Setting::StartWithLastChannel, "start-with-last-channel", false, true, "1"},
    {Setting::GuideOffsetMinutes, "guide-offset-minutes", 0, -90, "-90"},
    {Setting::ReminderAutoSwitch, "reminder-auto-switch", false, true, "1"},
    {Setting::RecordingMarginBefore, "recording-margin-before", 2, 10, "10"},
    {Setting::RecordingMarginAfter, "recording-margin-after", 5, 0, "0"},
    {Setting::RecordingConcurrency, "recording-concurrency", 2, 1, "1"},
    {Setting::RecordingMinFreeMb, "recording-min-free-mb", 1024, 200, "200"},
    {Setting::RecordingFolder, "recording-folder", QString(), QStringLiteral("/media/tv"), "/media/tv"},
    {Setting::RecordNowToProgrammeEnd, "record-now-programme-end", false, true, "1"},
};

}  // namespace

TEST_F(Settings, EveryStoredEntryHasItsKeyDefaultAndRoundTrip)
{
    SettingsRepository settings(m_storage);
    int coreEntries = 0;
    // A true comparison adds 1. Entries with another source are left out, since the rows cover the
    // core store only.
    for (const auto& e : SettingsRepository::table())
        coreEntries += e.source == SettingsRepository::Source::CoreStore;
    EXPECT_EQ(coreEntries, int(std::size(kRows)));  // a new entry needs a row here

    for (const Row& r : kRows) {
        SCOPED_TRACE(r.key);
        const auto& e = SettingsRepository::entry(r.setting);
        EXPECT_STREQ(e.key, r.key);
        // The default has to be read before the first write of this row, while its key is still
        // absent.
        EXPECT_EQ(settings.value(r.setting), r.defaultValue);
        // Created anew for each row, so the count covers this row's writes alone.
        QSignalSpy any(&settings, &SettingsRepository::settingChanged);
        EXPECT_TRUE(settings.setValue(r.setting, r.other));
        EXPECT_EQ(stored(r.setting), QString::fromLatin1(r.otherStored));
        EXPECT_EQ(settings.value(r.setting), r.other);
        EXPECT_EQ(any.count(), 1);
        // Writing the same value again changes nothing worth announcing.
        settings.setValue(r.setting, r.other);
        EXPECT_EQ(any.count(), 1);
        // A fresh repository over the same store reads it back.
        SettingsRepository again(m_storage);
        EXPECT_EQ(again.value(r.setting), r.other);
    }
}

TEST_F(Settings, ReadsTheFormsEarlierVersionsStored)
{
    struct Case {
        Setting setting;
        const char* text;
        QVariant expected;
    };
    // Cases run in order and a later text overwrites an earlier one for the same setting. The
    // numbers sit on the edges: 4294967296 is 2^32, one more than 32 bits hold; -65536 added to
    // 2^32 gives 4294901760, which is 0xFFFF0000; 840 minutes is exactly +14 h, and -721 is one
    // minute below -12 h.
    const Case cases[] = {
        {Setting::SubtitleSize, "40", 40.0},
        {Setting::SubtitleSize, " 36.5 ", 36.5},
        {Setting::SubtitleSize, "0", 40.0},      // not positive: the default
        {Setting::SubtitleSize, "large", 40.0},  // unreadable: the default
        {Setting::SubtitleSize, "nan", 40.0},
        {Setting::PipPosition, "3", 3},  // stored bottom-left is honoured
        {Setting::PipPosition, "4", 0},  // outside the corners: the default
        {Setting::PipPosition, "-1", 0},
        {Setting::SubtitleEnabled, "", true},
        {Setting::SubtitleEnabled, "1", true},
        {Setting::SubtitleEnabled, "0", false},
        {Setting::SubtitleEnabled, "yes", false},
        {Setting::SubtitleColor, "4294967295", QColor::fromRgba(0xFFFFFFFF)},
        {Setting::SubtitleColor, "-65536", QColor::fromRgba(0xFFFF0000)},  // signed form of the same bits
        {Setting::SubtitleColor, "4294967296", QColor::fromRgba(0xFFFFFFFF)},  // too large: the default
        {Setting::SubtitleBackgroundColor, "red", QColor::fromRgba(0xDD000000)},
        {Setting::GuideOffsetMinutes, "840", 840},
        {Setting::GuideOffsetMinutes, "-721", 0},  // past -12 h: the default
        {Setting::ContentUpdatePeriod, "0", 0},
        {Setting::ContentUpdatePeriod, "-3", 1},
        {Setting::ContentUpdatePeriod, "x", 1},
        {Setting::TimeFormat, "24 hour", QStringLiteral("24 hour")},  // kept: the panel shows no row ticked
        {Setting::ChannelSort, "a-z", QStringLiteral("a-z")},
        {Setting::ArchiveIconVisible, "0", false},
        {Setting::ChannelAutoPlay, "1", true},
    };
    // One repository serves all the cases, while the texts are changed behind its back. It
    // therefore has to look at the store on each read; a value remembered from the case before
    // would fail.
    SettingsRepository settings(m_storage);
    for (const Case& c : cases) {
        store(c.setting, QString::fromLatin1(c.text));
        EXPECT_EQ(settings.value(c.setting), c.expected) << SettingsRepository::entry(c.setting).key << " " << c.text;
    }
}

TEST_F(Settings, RefusesValuesOutsideTheirEntry)
{
    SettingsRepository settings(m_storage);
    // 3 is the last corner, so 4 is the first value outside.
    EXPECT_FALSE(settings.setValue(Setting::PipPosition, 4));
    EXPECT_FALSE(settings.setValue(Setting::SubtitleSize, -1.0));
    // A default-constructed QColor is invalid and has no colour to store.
    EXPECT_FALSE(settings.setValue(Setting::SubtitleColor, QColor()));
    // Refused because of the entry, not the text: the portal address comes from the installation
    // and is changed through applyEnvironment.
    EXPECT_FALSE(settings.setValue(Setting::PortalUrl, QStringLiteral("https://elsewhere.example/")));
    // A refused write must leave no trace, not even the default written out.
    EXPECT_EQ(stored(Setting::PipPosition), QStringLiteral("<absent>"));
    EXPECT_EQ(stored(Setting::SubtitleSize), QStringLiteral("<absent>"));
}

TEST_F(Settings, TypedPropertiesAnnounceTheirOwnChange)
{
    SettingsRepository settings(m_storage);
    QSignalSpy clock(&settings, &SettingsRepository::timeFormatChanged);
    QSignalSpy pip(&settings, &SettingsRepository::pipPositionChanged);
    settings.setTimeFormat(QStringLiteral("24-hour"));
    EXPECT_TRUE(settings.use24HourClock());
    EXPECT_EQ(clock.count(), 1);
    // The change of the time format must not fire the signal of another property.
    EXPECT_EQ(pip.count(), 0);
    settings.setPipPosition(1);
    EXPECT_EQ(pip.count(), 1);
    // Reads by name through Qt's meta-object system. An unknown name would give an invalid
    // QVariant, which converts to 0, so the value 1 also proves that the property exists.
    EXPECT_EQ(settings.property("pipPosition").toInt(), 1);
    // The guide offset moves in half hours, within -12 h..+14 h.
    QSignalSpy guide(&settings, &SettingsRepository::guideOffsetMinutesChanged);
    settings.setGuideOffsetMinutes(44);
    EXPECT_EQ(settings.guideOffsetMinutes(), 30);
    // The typed setter clamps to the nearest limit, whereas an out-of-range text found in the
    // store reads as the default.
    settings.setGuideOffsetMinutes(-2000);
    EXPECT_EQ(settings.guideOffsetMinutes(), -720);
    settings.setGuideOffsetMinutes(900);
    EXPECT_EQ(settings.guideOffsetMinutes(), 840);
    // One signal for each real change: 0 to 30, 30 to -720, -720 to 840.
    EXPECT_EQ(guide.count(), 3);
}

TEST_F(Settings, InstallationEntriesTakeTheEnvironmentFile)
{
    SettingsRepository settings(m_storage);
    EXPECT_EQ(settings.youtubeWatchUrl(), QStringLiteral("https://www.youtube.com/watch"));
    EXPECT_TRUE(settings.storeUrl().startsWith(QStringLiteral("appstream://")));
    EXPECT_TRUE(settings.portalUrl().endsWith(QLatin1Char('/')));
    EXPECT_EQ(settings.defaultLockCode(), QStringLiteral("6394"));

    // Applied to a repository already in use; the getters below must show the new values on the
    // same object.
    settings.applyEnvironment({{QStringLiteral("PORTAL_URL"), QStringLiteral("http://127.0.0.1:9/portal/")},
                               {QStringLiteral("YOUTUBE_WATCH_URL"), QStringLiteral("http://127.0.0.1:9/watch")},
                               {QStringLiteral("STORE_URL"), QString()},  // empty: the default stays
                               {QStringLiteral("DEFAULT_LOCK_CODE"), QStringLiteral("0000")}});
    EXPECT_EQ(settings.portalUrl(), QStringLiteral("http://127.0.0.1:9/portal/"));
    EXPECT_EQ(settings.youtubeWatchUrl(), QStringLiteral("http://127.0.0.1:9/watch"));
    // Compared with the table's own default, so a new default needs no edit here.
    EXPECT_EQ(settings.storeUrl(), SettingsRepository::entry(Setting::StoreUrl).defaultValue.toString());
    // The PIN: the stored one, or the installation's while none is stored.
    EXPECT_EQ(settings.lockCode(), QStringLiteral("0000"));
    settings.setLockCode(QStringLiteral("4711"));
    EXPECT_EQ(settings.lockCode(), QStringLiteral("4711"));
    // Installation values never reach the store.
    EXPECT_EQ(m_storage.getCoreData(QStringLiteral("PORTAL_URL"), QStringLiteral("<absent>")), QStringLiteral("<absent>"));
}

// The one PIN rule: the stored PIN, else the installation's default. A stored
// empty text is no PIN (it could never be typed, and would lock adult
// content for good).
TEST_F(Settings, ThePinInForce)
{
    // For stored, a null pointer means no key at all and "" means a key with empty text. For
    // installation, a null pointer means applyEnvironment is not called.
    struct Case { const char* stored; const char* installation; const char* inForce; };
    for (const Case c : {Case{nullptr, nullptr, "6394"}, Case{"", nullptr, "6394"}, Case{"1111", nullptr, "1111"},
                         Case{nullptr, "0000", "0000"}, Case{"", "0000", "0000"}, Case{"1111", "0000", "1111"}}) {
        // All six cases share one store. Without this, the fourth case would still find the 1111
        // saved by the third.
        m_storage.deleteCoreData(QStringLiteral("lock-code"));
        if (c.stored)
            m_storage.saveCoreData(QStringLiteral("lock-code"), QString::fromUtf8(c.stored));
        // The installation's PIN lives in the repository, not in the store, so a new object starts
        // from the built-in one.
        SettingsRepository settings(m_storage);
        if (c.installation)
            settings.applyEnvironment({{QStringLiteral("DEFAULT_LOCK_CODE"), QString::fromUtf8(c.installation)}});
        EXPECT_EQ(settings.lockCode(), QString::fromUtf8(c.inForce)) << (c.stored ? c.stored : "<absent>");
    }
}

TEST_F(Settings, ThePlayerRepositoryReadsThroughTheTable)
{
    UtilRepository util(m_storage, {});
    SettingsRepository settings(m_storage);
    // The player gets the same settings object that is written to below, and is destroyed before
    // it.
    PlayerRepository player(m_storage, util, &settings);
    EXPECT_EQ(player.getSubtitleSize(), 40.0);
    // True selects the background colour: alpha 221 is 0xDD, the default in the table.
    EXPECT_EQ(player.getSubtitleColor(true), QColor(0, 0, 0, 221));
    // These writes come after the player was built, so its getters must fetch current values
    // rather than copies taken at construction.
    settings.setSubtitleSize(36.0);
    settings.setPipPosition(3);
    settings.setSubtitleEnabled(false);
    settings.setSubtitleColor(QColor(Qt::yellow));
    EXPECT_EQ(player.getSubtitleSize(), 36.0);
    EXPECT_EQ(player.getPicturePostion(), 3);
    EXPECT_FALSE(player.getSubtitleEnabled());
    EXPECT_EQ(player.getSubtitleColor(false), QColor(Qt::yellow));
}

namespace {

// The default PIN from the environment file: only what the PIN inputs can
// take (1 to 4 digits) replaces the built-in one.
struct PinCase {
    const char* given;
    // Expected both from isValidPin and from whether applyEnvironment adopts the text.
    bool taken;
};
// Each parameter runs on a fixture of its own, so no PIN is stored when lockCode is read.
class DefaultPin : public Settings, public ::testing::WithParamInterface<PinCase> {};

TEST_P(DefaultPin, OnlyOneToFourDigitsReplaceTheBuiltInPin)
{
    const PinCase c = GetParam();
    EXPECT_EQ(SettingsRepository::isValidPin(QString::fromUtf8(c.given)), c.taken);
    SettingsRepository settings(m_storage);
    settings.applyEnvironment({{QStringLiteral("DEFAULT_LOCK_CODE"), QString::fromUtf8(c.given)}});
    EXPECT_EQ(settings.defaultLockCode(), c.taken ? QString::fromUtf8(c.given) : QStringLiteral("6394"));
    // With nothing stored, the PIN in force falls back to the default, whichever one that is.
    EXPECT_EQ(settings.lockCode(), settings.defaultLockCode());
}

// Covers both ends of the length (1 and 4 digits, then 5) and texts a looser check would let
// through: a leading space is not trimmed, -123 parses as a number, and the Arabic-Indic digits
// are digits to Unicode but not 0 to 9.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultPin,
                         ::testing::Values(PinCase{"1", true}, PinCase{"0000", true}, PinCase{"9876", true},
                                           PinCase{"12345", false}, PinCase{"12a4", false}, PinCase{" 123", false},
                                           PinCase{"١٢٣٤", false}, PinCase{"-123", false}));

}  // namespace
