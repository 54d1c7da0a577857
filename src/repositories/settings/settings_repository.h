#pragma once
#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <span>

namespace nv {

class StorageRepository;

// Every device-wide setting in one place: its store key, its type and its
// default, read and written in the text forms the core store has always held
// (so that stores written by earlier versions read back the same).
//
// Two kinds of entries share the table: settings the user changes, kept in
// the core store, and settings of the installation (addresses, the default
// PIN), which the environment file may override and which are never stored.
//
// Reads go to the store each time (the store serves them from memory), so a
// value written by other code is seen at once; writes through this class
// also announce the change. UI thread only.
class SettingsRepository : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString timeFormat READ timeFormat WRITE setTimeFormat NOTIFY timeFormatChanged)
    Q_PROPERTY(bool use24HourClock READ use24HourClock NOTIFY timeFormatChanged)
    Q_PROPERTY(int contentUpdatePeriod READ contentUpdatePeriod WRITE setContentUpdatePeriod NOTIFY contentUpdatePeriodChanged)
    Q_PROPERTY(QString channelSort READ channelSort WRITE setChannelSort NOTIFY channelSortChanged)
    Q_PROPERTY(bool archiveIconVisible READ archiveIconVisible WRITE setArchiveIconVisible NOTIFY archiveIconVisibleChanged)
    Q_PROPERTY(bool channelAutoPlay READ channelAutoPlay WRITE setChannelAutoPlay NOTIFY channelAutoPlayChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY languageCodeChanged)
    Q_PROPERTY(int pipPosition READ pipPosition WRITE setPipPosition NOTIFY pipPositionChanged)
    Q_PROPERTY(double subtitleSize READ subtitleSize WRITE setSubtitleSize NOTIFY subtitleSizeChanged)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor WRITE setSubtitleColor NOTIFY subtitleColorChanged)
    Q_PROPERTY(QColor subtitleBackgroundColor READ subtitleBackgroundColor WRITE setSubtitleBackgroundColor
                   NOTIFY subtitleBackgroundColorChanged)
    Q_PROPERTY(bool subtitleEnabled READ subtitleEnabled WRITE setSubtitleEnabled NOTIFY subtitleEnabledChanged)
    Q_PROPERTY(int downloadLimitMb READ downloadLimitMb WRITE setDownloadLimitMb NOTIFY downloadLimitMbChanged)
    Q_PROPERTY(bool groupBackupSources READ groupBackupSources WRITE setGroupBackupSources
                   NOTIFY groupBackupSourcesChanged)
    Q_PROPERTY(bool startWithLastChannel READ startWithLastChannel WRITE setStartWithLastChannel
                   NOTIFY startWithLastChannelChanged)
    Q_PROPERTY(int guideOffsetMinutes READ guideOffsetMinutes WRITE setGuideOffsetMinutes NOTIFY guideOffsetMinutesChanged)
    Q_PROPERTY(bool reminderAutoSwitch READ reminderAutoSwitch WRITE setReminderAutoSwitch
                   NOTIFY reminderAutoSwitchChanged)
    Q_PROPERTY(QString youtubeWatchUrl READ youtubeWatchUrl CONSTANT)
    Q_PROPERTY(QString portalUrl READ portalUrl CONSTANT)
    Q_PROPERTY(QString storeUrl READ storeUrl CONSTANT)

public:
    enum class Setting {
        TimeFormat,
        ContentUpdatePeriod,
        ChannelSort,
        ArchiveIconVisible,
        ChannelAutoPlay,
        LanguageCode,
        LockCode,
        PipPosition,
        SubtitleSize,
        SubtitleColor,
        SubtitleBackgroundColor,
        SubtitleEnabled,
        YoutubeWatchUrl,
        PortalUrl,
        StoreUrl,
        DefaultLockCode,
        DownloadLimitMb,
        GroupBackupSources,
        StartWithLastChannel,
        GuideOffsetMinutes,
        ReminderAutoSwitch,
        RecordingMarginBefore,
        RecordingMarginAfter,
        RecordingConcurrency,
        RecordingMinFreeMb,
        RecordingFolder,
        RecordNowToProgrammeEnd,
    };
    Q_ENUM(Setting)

    enum class Type {
        Text,   // as stored; absent gives the default
        Flag,   // "1" on, any other text off; absent or empty gives the default
        Whole,  // a whole number within [minimum, maximum]; otherwise the default
        Real,   // a positive real number, written "52.0" for whole values
        Color,  // 32-bit ARGB as unsigned decimal text
    };

    enum class Source {
        CoreStore,     // the user's choice, kept in the core store
        Installation,  // fixed for the installation; the environment file may override it
    };

    struct Entry {
        Setting setting;
        Source source;
        const char* key;  // the core store key, or the environment file's name
        Type type;
        QVariant defaultValue;
        int minimum = 0;
        int maximum = 0;
    };
    static std::span<const Entry> table();
    static const Entry& entry(Setting setting);

    explicit SettingsRepository(StorageRepository& storage, QObject* parent = nullptr);

    // The environment file's values (KEY=VALUE); only installation entries take them.
    void applyEnvironment(const QHash<QString, QString>& env);

    // A PIN that the PIN inputs can take: 1 to 4 digits.
    static bool isValidPin(const QString& pin);

    // Any entry, typed as its table row says; the default when absent or unreadable.
    QVariant value(Setting setting) const;
    // Stores a core store entry in its text form; false (and nothing stored)
    // for an installation entry or a value of the wrong kind.
    bool setValue(Setting setting, const QVariant& value);
    // The text a value is stored as ("52.0", "4294967295", "1").
    static QString storedForm(const Entry& entry, const QVariant& value);
    // The typed value of a stored text; nothing when the text is unreadable.
    static QVariant parsed(const Entry& entry, const QString& text);

    QString timeFormat() const { return value(Setting::TimeFormat).toString(); }
    void setTimeFormat(const QString& format) { setValue(Setting::TimeFormat, format); }
    bool use24HourClock() const { return timeFormat() == QLatin1String("24-hour"); }
    int contentUpdatePeriod() const { return value(Setting::ContentUpdatePeriod).toInt(); }
    void setContentUpdatePeriod(int days) { setValue(Setting::ContentUpdatePeriod, days); }
    QString channelSort() const { return value(Setting::ChannelSort).toString(); }
    void setChannelSort(const QString& sort) { setValue(Setting::ChannelSort, sort); }
    bool archiveIconVisible() const { return value(Setting::ArchiveIconVisible).toBool(); }
    void setArchiveIconVisible(bool on) { setValue(Setting::ArchiveIconVisible, on); }
    bool channelAutoPlay() const { return value(Setting::ChannelAutoPlay).toBool(); }
    void setChannelAutoPlay(bool on) { setValue(Setting::ChannelAutoPlay, on); }
    QString languageCode() const { return value(Setting::LanguageCode).toString(); }
    void setLanguageCode(const QString& code) { setValue(Setting::LanguageCode, code); }
    // The user's PIN, or the installation's default PIN while none is set.
    QString lockCode() const;
    void setLockCode(const QString& pin) { setValue(Setting::LockCode, pin); }
    int pipPosition() const { return value(Setting::PipPosition).toInt(); }
    void setPipPosition(int corner) { setValue(Setting::PipPosition, corner); }
    double subtitleSize() const { return value(Setting::SubtitleSize).toDouble(); }
    void setSubtitleSize(double size) { setValue(Setting::SubtitleSize, size); }
    QColor subtitleColor() const { return value(Setting::SubtitleColor).value<QColor>(); }
    void setSubtitleColor(const QColor& c) { setValue(Setting::SubtitleColor, c); }
    QColor subtitleBackgroundColor() const { return value(Setting::SubtitleBackgroundColor).value<QColor>(); }
    void setSubtitleBackgroundColor(const QColor& c) { setValue(Setting::SubtitleBackgroundColor, c); }
    bool subtitleEnabled() const { return value(Setting::SubtitleEnabled).toBool(); }
    void setSubtitleEnabled(bool on) { setValue(Setting::SubtitleEnabled, on); }
    // The most a catalogue, guide or detail download may bring, in MB.
    int downloadLimitMb() const { return value(Setting::DownloadLimitMb).toInt(); }
    void setDownloadLimitMb(int mb) { setValue(Setting::DownloadLimitMb, mb); }
    // The same limit in bytes, for code that holds only the store.
    static qint64 downloadLimitBytes(StorageRepository& storage);
    // M3U entries of the same channel become one channel with backup addresses.
    bool groupBackupSources() const { return value(Setting::GroupBackupSources).toBool(); }
    void setGroupBackupSources(bool on) { setValue(Setting::GroupBackupSources, on); }
    // Live TV opens on the last watched channel when the application starts.
    bool startWithLastChannel() const { return value(Setting::StartWithLastChannel).toBool(); }
    void setStartWithLastChannel(bool on) { setValue(Setting::StartWithLastChannel, on); }
    // Minutes added to every guide time (on top of the channels' tvg-shift),
    // -12 h to +14 h in half hours; a value between steps goes to the nearest.
    int guideOffsetMinutes() const { return value(Setting::GuideOffsetMinutes).toInt(); }
    void setGuideOffsetMinutes(int minutes);
    // A reminder that is due switches to its channel at once instead of asking.
    bool reminderAutoSwitch() const { return value(Setting::ReminderAutoSwitch).toBool(); }
    void setReminderAutoSwitch(bool on) { setValue(Setting::ReminderAutoSwitch, on); }
    // Scheduled recordings start this many minutes before the programme and
    // end this many after it.
    int recordingMarginBefore() const { return value(Setting::RecordingMarginBefore).toInt(); }
    int recordingMarginAfter() const { return value(Setting::RecordingMarginAfter).toInt(); }
    // Recordings that may run at once.
    int recordingConcurrency() const { return value(Setting::RecordingConcurrency).toInt(); }
    // A recording stops when its folder has less free space than this.
    int recordingMinFreeMb() const { return value(Setting::RecordingMinFreeMb).toInt(); }
    // The folder recordings go to; empty: the platform's (the videos folder).
    QString recordingFolder() const { return value(Setting::RecordingFolder).toString(); }
    // Record now on a live channel stops at the end of the programme on air
    // (when the guide has one) instead of on the second press.
    bool recordNowToProgrammeEnd() const { return value(Setting::RecordNowToProgrammeEnd).toBool(); }
    void setRecordNowToProgrammeEnd(bool on) { setValue(Setting::RecordNowToProgrammeEnd, on); }
    QString youtubeWatchUrl() const { return value(Setting::YoutubeWatchUrl).toString(); }
    QString portalUrl() const { return value(Setting::PortalUrl).toString(); }
    QString storeUrl() const { return value(Setting::StoreUrl).toString(); }
    QString defaultLockCode() const { return value(Setting::DefaultLockCode).toString(); }

signals:
    // Every write through this class, then the setting's own signal.
    void settingChanged(nv::SettingsRepository::Setting setting);
    void timeFormatChanged();
    void contentUpdatePeriodChanged();
    void channelSortChanged();
    void archiveIconVisibleChanged();
    void channelAutoPlayChanged();
    void languageCodeChanged();
    void lockCodeChanged();
    void pipPositionChanged();
    void subtitleSizeChanged();
    void subtitleColorChanged();
    void subtitleBackgroundColorChanged();
    void subtitleEnabledChanged();
    void downloadLimitMbChanged();
    void groupBackupSourcesChanged();
    void startWithLastChannelChanged();
    void guideOffsetMinutesChanged();
    void reminderAutoSwitchChanged();

private:
    void announce(Setting setting);

    StorageRepository& m_storage;
    QHash<int, QString> m_installation;  // environment overrides
};

}  // namespace nv
