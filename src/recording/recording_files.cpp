/*
 * Turns a channel, a title and a start time into a file name, then claims a path of that name on
 * disk. fileName() cleans both texts with safePart() and adds the local time and the extension;
 * reserveUniquePath() numbers the name until neither a file nor its sidecar stands in the way,
 * then creates the file. Nothing is remembered between calls: the empty file on disk is the
 * reservation.
 */
#include "recording/recording_files.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nv::RecordingFiles {

QString extension(Container container)
{
    return container == Container::Matroska ? QStringLiteral(".mkv") : QStringLiteral(".ts");
}

Container containerOf(const QString& path)
{
    return path.endsWith(QLatin1String(".mkv"), Qt::CaseInsensitive) ? Container::Matroska : Container::MpegTs;
}

QString safePart(const QString& text, const QString& fallback, int maxBytes)
{
    static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(text.size());
    // A tab or line break is a control character, so it becomes "_" here and is not folded into a
    // space by simplified() below.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || kRefused.contains(c))
            out.append(QLatin1Char('_'));
        else
            out.append(c);
    }
    out = out.simplified();
    // A leading dot hides the file, and "." or ".." would name a folder.
    while (!out.isEmpty() && (out.front() == QLatin1Char('.') || out.front() == QLatin1Char(' ')))
        out.remove(0, 1);
    // File names are limited in bytes, not characters.
    if (out.toUtf8().size() > maxBytes) {
        // Cuts between whole characters: with maxBytes 3, "ééé" (6 bytes) keeps one "é", as a
        // second would make 4. A surrogate pair counts as 4 bytes and is kept or dropped as one.
        qsizetype bytes = 0;
        qsizetype keep = 0;
        for (qsizetype i = 0; i < out.size(); ++i) {
            const bool pair = out.at(i).isHighSurrogate() && i + 1 < out.size();
            const qsizetype width = pair ? 4 : QString(out.at(i)).toUtf8().size();
            if (bytes + width > maxBytes)
                break;
            bytes += width;
            if (pair)
                ++i;
            keep = i + 1;
        }
        out = out.left(keep).trimmed();
    }
    return out.isEmpty() ? fallback : out;
}

QString fileName(const QString& channel, const QString& programme, const QDateTime& start, Container container)
{
    // Both parts, the date, " (9999)", the extension and the sidecar's
    // ".json" stay under the 255 bytes of a file name.
    QStringList parts{safePart(channel, QStringLiteral("Channel"), 80)};
    // The empty fallback shows that there is no title to add. The longest name is 80 + 3 + 130 + 3
    // + 16 + 4 = 236 bytes, or 248 with " (9999)" and ".json".
    const QString title = safePart(programme, QString(), 130);
    if (!title.isEmpty())
        parts.append(title);
    parts.append(start.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH-mm")));
    return parts.join(QStringLiteral(" - ")) + extension(container);
}

QString reserveUniquePath(const QString& folder, const QString& name)
{
    if (!QDir().mkpath(folder))
        return {};
    const QFileInfo info(name);
    // Other endings are not split off: "News 20.15" becomes "News 20.15 (2)", not "News 20
    // (2).15".
    const QString suffix = name.endsWith(QLatin1String(".mkv"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".ts"), Qt::CaseInsensitive)
        ? QLatin1Char('.') + info.suffix()
        : QString();
    const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size());
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = n == 1 ? name : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        const QString path = QDir(folder).filePath(candidate);
        // A sidecar left without its recording also blocks the name, so a new file is not paired
        // with old data.
        if (QFileInfo::exists(path) || QFileInfo::exists(sidecarPath(path)))
            continue;
        QFile file(path);
        // NewOnly fails if another recording took the path after the check above; the file then
        // exists and the loop tries the next number.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!file.exists())  // not taken by another: the folder refuses
            return {};
    }
    return {};
}

QString sidecarPath(const QString& recordingPath) { return recordingPath + QStringLiteral(".json"); }

}  // namespace nv::RecordingFiles
