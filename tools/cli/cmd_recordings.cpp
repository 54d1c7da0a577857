// nuvarro-cli recordings: the recording schedules of a playlist's store and
// the files in the recordings folder, as JSON:
//
//   recordings [--storage DIR] [--playlist ID] [--folder DIR] [--run]
//
//   {"schedules": [{"id", "channelId", "channelName", "title", "start", "stop",
//                   "status", "file", "end"}...],
//    "files": [{"file", "bytes", "durationMs", "end", "gaps"}...]}
//
// --storage is the player's store folder (default: the user's), --playlist
// the playlist id whose store holds the schedules (default "0"), --folder the
// recordings folder (default: the settings' or the videos folder). With
// --run the schedules are also recorded, headless, until none is pending or
// SIGINT/SIGTERM ends it; the list is printed at the end. Stream addresses
// are never printed.
#include "cli_commands.h"
#include "recording/recording_files.h"
#include "recording/recording_scheduler.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/platform/paths.h"
#include "shared/platform/signals.h"
#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

using namespace nv;

// Prints one JSON object that joins two sources: the schedules held in a playlist's store and the
// recording files found in a folder. The run function parses the options, opens the stores,
// settles the folder and then either reads the schedules directly or lets a scheduler work through
// them inside the Qt event loop. The two JSON helpers only shape results and change nothing. The
// order matters: the storage path is set before the stores open, settings are read after that, and
// the folder is scanned last.
const QString kCommand = QStringLiteral("recordings");

int usage()
{
    std::fprintf(stderr, "usage: nuvarro-cli recordings [--storage DIR] [--playlist ID] [--folder DIR] [--run]\n");
    return 2;
}

// Members are picked one by one, so whatever is added here reaches stdout; a stream address must
// stay out. QJsonObject sorts its keys, so the output does not follow this order.
QJsonObject scheduleJson(const RecordingSchedule& s)
{
    return QJsonObject{{QStringLiteral("id"), s.id},
                       {QStringLiteral("channelId"), s.channelId},
                       {QStringLiteral("channelName"), s.channelName},
                       {QStringLiteral("title"), s.title},
                       {QStringLiteral("start"), s.start},
                       {QStringLiteral("stop"), s.stop},
                       {QStringLiteral("status"), RecordingSchedule::statusName(s.status)},
                       {QStringLiteral("file"), s.filePath},
                       {QStringLiteral("end"), s.end}};
}

// Looks only at the folder itself, not its subfolders; a folder that is absent or has no match
// gives an empty array.
QJsonArray filesJson(const QString& folder)
{
    QJsonArray out;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.ts"), QStringLiteral("*.mkv")},
                                                           QDir::Files, QDir::Name);
    for (const QFileInfo& f : files) {
        QJsonObject o{{QStringLiteral("file"), f.absoluteFilePath()}, {QStringLiteral("bytes"), f.size()}};
        QFile side(RecordingFiles::sidecarPath(f.absoluteFilePath()));
        // Without a readable sidecar the entry keeps just its path and size. If the sidecar is not
        // a JSON object, the two copied values are undefined, which QJsonObject leaves out, and
        // gaps becomes 0.
        if (side.open(QIODevice::ReadOnly)) {
            const QJsonObject j = QJsonDocument::fromJson(side.readAll()).object();
            o.insert(QStringLiteral("durationMs"), j.value(QStringLiteral("durationMs")));
            o.insert(QStringLiteral("end"), j.value(QStringLiteral("end")));
            // Gives the number of gaps, not the gaps themselves: a sidecar array of two entries
            // prints as 2.
            o.insert(QStringLiteral("gaps"), j.value(QStringLiteral("gaps")).toArray().size());
        }
        out.append(o);
    }
    return out;
}

int runRecordings(const QStringList& args)
{
    QString storagePath = platform::userDataDirectory() + QStringLiteral("/localData");
    QString playlist = QStringLiteral("0");
    QString folder;
    bool run = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // An option in last place has no value and ends in the usage message. Any following word
        // counts as the value: "--folder --run" sets the folder to "--run" and does not start a
        // run.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--storage") && hasValue)
            storagePath = args.at(++i);
        else if (a == QLatin1String("--playlist") && hasValue)
            playlist = args.at(++i);
        else if (a == QLatin1String("--folder") && hasValue)
            folder = args.at(++i);
        else if (a == QLatin1String("--run"))
            run = true;
        else
            return usage();
    }
    appValues().storagePath = storagePath;
    StorageRepository storage;
    // The playlist's store is tried only once the core one has opened.
    if (!QCoro::waitFor(storage.initCoreStorage()) || !QCoro::waitFor(storage.initDataStroage(playlist)))
        return cli::fail(kCommand, QStringLiteral("store"), QStringLiteral("cannot open the stores in %1").arg(storagePath));
    SettingsRepository settings(storage);
    // An empty --folder value counts as not given.
    if (folder.isEmpty())
        folder = settings.recordingFolder().isEmpty() ? platform::recordingsDirectory() : settings.recordingFolder();

    QList<RecordingSchedule> schedules;
    {
        RecordingScheduler scheduler{RecordingScheduleStore(storage)};
        // The settings are read afresh at each call, but the folder chosen above always replaces
        // theirs, so recording and listing use the same one.
        scheduler.setPolicy([&settings, folder] {
            RecordingPolicy p = RecordingPolicy::fromSettings(settings);
            p.folder = folder;
            return p;
        });
        if (run) {
            platform::quitOnTerminationSignals();
            auto pending = [&scheduler] {
                for (const RecordingSchedule& s : scheduler.schedules())
                    if (s.isPending())
                        return true;
                return false;
            };
            QObject::connect(&scheduler, &RecordingScheduler::schedulesChanged, qApp, [&] {
                if (!pending())
                    QCoreApplication::exit(0);
            });
            scheduler.start();
            // exit() has no effect before the loop runs, so a change signalled during start()
            // cannot end it. With nothing pending, exec() might wait forever.
            if (pending())
                QCoreApplication::exec();
        } else {
            schedules = RecordingScheduleStore(storage).load();
        }
        if (run)
            schedules = scheduler.schedules();
    }
    // The scheduler is destroyed by now; the printed list comes from the store.
    if (run)
        schedules = RecordingScheduleStore(storage).load();
    storage.flush();

    QJsonArray list;
    for (const RecordingSchedule& s : schedules)
        list.append(scheduleJson(s));
    const QJsonObject out{{QStringLiteral("schedules"), list}, {QStringLiteral("files"), filesJson(folder)}};
    cli::printJson(QJsonDocument(out).toJson(QJsonDocument::Compact));
    // A schedule that went wrong does not alter the exit status.
    return 0;
}

// Built during static initialisation, so kCommand has to stay defined above it.
const cli::Register reg(kCommand,
                        QStringLiteral("recordings [--storage DIR] [--playlist ID] [--folder DIR] [--run]  the recording "
                                       "schedules and files as JSON; --run records the schedules headless"),
                        runRecordings);

}  // namespace
