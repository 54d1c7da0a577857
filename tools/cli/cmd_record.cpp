// nuvarro-cli record URL --seconds N --out FILE: records a stream into FILE
// with the player's own recording engine (remuxed, not re-encoded; MPEG-TS,
// or Matroska for a ".mkv" name) and prints what came of it:
//
//   {"file": PATH, "end": "duration", "bytes": N, "durationMs": N, "gaps": [...]}
//
// An existing FILE is never overwritten: " (2)" and so on is added to the
// name. Further options: --user-agent TEXT, --referrer URL, --header
// "Name: value" (repeatable), --min-free-mb N, --stall-ms N. SIGINT and
// SIGTERM end the recording with the file finished. Exit status 0 when
// something was recorded, 1 otherwise, 2 for a wrong command line.
#include "cli_commands.h"
#include "recording/recording_files.h"
#include "recording/stream_recorder.h"
#include "shared/platform/signals.h"
#include "shared/utils/logging.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

using namespace nv;

const QString kCommand = QStringLiteral("record");

int usage()
{
    std::fprintf(stderr,
                 "usage: nuvarro-cli record URL --seconds N --out FILE [--user-agent TEXT] [--referrer URL]\n"
                 "       [--header \"Name: value\"]... [--min-free-mb N] [--stall-ms N]\n");
    return 2;
}

QJsonObject resultJson(const StreamRecorder& recorder)
{
    QJsonArray gaps;
    for (const RecordingGap& g : recorder.gaps()) {
        QJsonObject j{{QStringLiteral("atMs"), g.atMs}, {QStringLiteral("reason"), g.reason}};
        j.insert(QStringLiteral("lostAt"), g.lostAt.toString(Qt::ISODateWithMs));
        if (g.resumedAt.isValid())
            j.insert(QStringLiteral("resumedAt"), g.resumedAt.toString(Qt::ISODateWithMs));
        gaps.append(j);
    }
    QJsonObject o{{QStringLiteral("file"), recorder.filePath()},
                  {QStringLiteral("end"), StreamRecorder::endName(recorder.end())},
                  {QStringLiteral("bytes"), recorder.bytesWritten()},
                  {QStringLiteral("durationMs"), recorder.durationMs()},
                  {QStringLiteral("gaps"), gaps}};
    if (!recorder.errorText().isEmpty())
        o.insert(QStringLiteral("error"), recorder.errorText());
    return o;
}

int runRecord(const QStringList& args)
{
    QString url;
    QString out;
    double seconds = 0;
    RecordingSource source;
    RecorderOptions options;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--seconds") && hasValue)
            seconds = args.at(++i).toDouble(&ok);
        else if (a == QLatin1String("--out") && hasValue)
            out = args.at(++i);
        else if (a == QLatin1String("--user-agent") && hasValue)
            source.userAgent = args.at(++i);
        else if (a == QLatin1String("--referrer") && hasValue)
            source.referrer = args.at(++i);
        else if (a == QLatin1String("--header") && hasValue)
            source.headerLines.append(args.at(++i));
        else if (a == QLatin1String("--min-free-mb") && hasValue)
            options.minFreeBytes = args.at(++i).toLongLong(&ok) * 1024 * 1024;
        else if (a == QLatin1String("--stall-ms") && hasValue)
            options.stallTimeoutMs = args.at(++i).toInt(&ok);
        else if (!a.startsWith(QLatin1String("--")) && url.isEmpty())
            url = a;
        else
            return usage();
        if (!ok)
            return usage();
    }
    if (url.isEmpty() || out.isEmpty() || seconds <= 0 || options.stallTimeoutMs <= 0)
        return usage();
    source.url = url;
    options.maxDurationMs = qint64(seconds * 1000);

    const QFileInfo target(out);
    const QString path = RecordingFiles::reserveUniquePath(target.absolutePath(), target.fileName());
    if (path.isEmpty())
        return cli::fail(kCommand, QStringLiteral("file"), QStringLiteral("cannot create a file in %1").arg(target.absolutePath()));

    platform::quitOnTerminationSignals();
    StreamRecorder recorder(source, path, options);
    QObject::connect(&recorder, &StreamRecorder::finished, qApp, [] { QCoreApplication::exit(0); });
    // A termination request quits the loop; the recorder then stops below
    // and finishes the file.
    recorder.start();
    QCoreApplication::exec();
    if (recorder.isActive()) {
        recorder.stop();
        QEventLoop wait;
        QObject::connect(&recorder, &StreamRecorder::finished, &wait, &QEventLoop::quit);
        if (recorder.isActive())
            wait.exec();
    }
    const QJsonObject result = resultJson(recorder);
    cli::printJson(QJsonDocument(result).toJson(QJsonDocument::Compact));
    return recorder.bytesWritten() > 0 ? 0 : 1;
}

const cli::Register reg(kCommand,
                        QStringLiteral("record URL --seconds N --out FILE  record a stream into a file with the "
                                       "player's recording engine (MPEG-TS, or Matroska for .mkv)"),
                        runRecord);

}  // namespace
