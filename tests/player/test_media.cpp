/*
 * Makes the small media files for the player tests with ffmpeg's synthetic sources, the first time
 * each is asked for, and reuses them from the media directory afterwards. mediaPath() sees to the
 * cue file first, because the file with several tracks takes it as an input, then passes the
 * arguments for the requested kind to ffmpeg(). A failure comes back as an empty path. An existing
 * file is taken as it is, so changed arguments show only after the old file is deleted.
 */
#include "test_media.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

namespace nv::test {

namespace {

const char* kSrt =
    "1\n00:00:00,000 --> 00:00:01,200\nHello one\n\n"
    "2\n00:00:01,400 --> 00:00:02,800\nSecond line\n\n";

QString dir()
{
    const QString d = QStringLiteral(NV_MEDIA_DIR);
    QDir().mkpath(d);
    return d;
}

bool writeSrt(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(kSrt) > 0;
}

// Runs ffmpeg into a temporary name and renames it, so that two test programs
// running at once never see a half-written file.
bool ffmpeg(const QString& target, QStringList args)
{
    // The suffix is repeated at the end because ffmpeg picks the container by it when no -f is
    // given, as for tracks.mkv. The name stays in the target's directory, so the rename does not
    // cross file systems.
    const QString temp = target + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".")
                         + QFileInfo(target).suffix();
    // Prepending in reverse order gives "-loglevel error -y" at the front; the output name goes
    // last.
    args.prepend(QStringLiteral("-y"));
    args.prepend(QStringLiteral("error"));
    args.prepend(QStringLiteral("-loglevel"));
    args.append(temp);
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("ffmpeg failed: %s", p.readAllStandardError().constData());
        QFile::remove(temp);
        return false;
    }
    // QFile::rename does not overwrite, so it fails when the target is already there. The result
    // therefore depends on the target existing and not on who made it.
    if (!QFile::rename(temp, target))
        QFile::remove(temp);  // another program made it first
    return QFileInfo::exists(target);
}

// Each use adds one input, and ffmpeg numbers inputs in the order given.
QStringList lavfi(const QString& graph)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), graph};
}

}  // namespace

QString mediaPath(Media media)
{
    const QString base = dir();
    const QString srt = base + QStringLiteral("/cues.srt");
    if (!QFileInfo::exists(srt) && !writeSrt(srt))
        return {};
    const QStringList video = lavfi(QStringLiteral("testsrc=size=160x120:rate=25:duration=3"));
    // -g 25 allows at most 25 frames between key frames: 1 s at 25 frames per second, 2.5 s in the
    // long file at 10.
    const QStringList h264{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                           QStringLiteral("-g"), QStringLiteral("25")};
    switch (media) {
    case Media::Subtitles:
        return srt;
    case Media::Clip: {
        const QString path = base + QStringLiteral("/clip.ts");
        if (QFileInfo::exists(path) || ffmpeg(path, video + lavfi(QStringLiteral("sine=frequency=440:duration=3")) + h264
                                                        + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"),
                                                                      QStringLiteral("-f"), QStringLiteral("mpegts")}))
            return path;
        return {};
    }
    case Media::Long: {
        const QString path = base + QStringLiteral("/long.ts");
        if (QFileInfo::exists(path)
            || ffmpeg(path, lavfi(QStringLiteral("testsrc=size=160x120:rate=10:duration=40"))
                                + lavfi(QStringLiteral("sine=frequency=440:duration=40")) + h264
                                + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-f"),
                                              QStringLiteral("mpegts")}))
            return path;
        return {};
    }
    case Media::Tracks: {
        const QString path = base + QStringLiteral("/tracks.mkv");
        QStringList args = video + lavfi(QStringLiteral("sine=frequency=440:duration=3"))
                           + lavfi(QStringLiteral("sine=frequency=880:duration=3"))
                           + QStringList{QStringLiteral("-i"), srt};
        // Inputs are 0 the picture, 1 and 2 the tones, 3 the cues. Without -map ffmpeg would keep
        // only one audio stream.
        args << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-map") << QStringLiteral("1:a")
             << QStringLiteral("-map") << QStringLiteral("2:a") << QStringLiteral("-map") << QStringLiteral("3:s");
        args += h264;
        args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-c:s") << QStringLiteral("srt")
             << QStringLiteral("-metadata:s:a:0") << QStringLiteral("language=eng")
             << QStringLiteral("-metadata:s:a:0") << QStringLiteral("title=English")
             << QStringLiteral("-metadata:s:a:1") << QStringLiteral("language=deu")
             << QStringLiteral("-metadata:s:a:1") << QStringLiteral("title=Deutsch")
             << QStringLiteral("-metadata:s:s:0") << QStringLiteral("language=eng");
        if (QFileInfo::exists(path) || ffmpeg(path, args))
            return path;
        return {};
    }
    }
    return {};
}

}  // namespace nv::test
