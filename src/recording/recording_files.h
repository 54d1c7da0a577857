#pragma once
#include <QDateTime>
#include <QString>

namespace nv {

// File names and places of recordings.
namespace RecordingFiles {

enum class Container { MpegTs, Matroska };

// ".ts" or ".mkv".
QString extension(Container container);
// The container a file name's extension stands for; MPEG-TS for anything but ".mkv".
Container containerOf(const QString& path);

// One part of a file name made safe: no path separators, none of the
// characters other systems refuse (\ : * ? " < > |), no control characters,
// no leading dots or spaces, at most maxBytes of UTF-8; "_" stands in for
// what was taken out. An empty result becomes `fallback`.
QString safePart(const QString& text, const QString& fallback = QStringLiteral("Recording"), int maxBytes = 80);

// "<channel> - <programme> - <YYYY-MM-DD HH-MM>" + extension, each part made
// safe; without a programme the middle part is left out.
QString fileName(const QString& channel, const QString& programme, const QDateTime& start, Container container);

// A path in `folder` that no file holds yet: `name`, else "name (2).ext",
// "name (3).ext" ... Creates the file empty (exclusively), so that two
// recordings starting together never get the same one; empty on failure.
QString reserveUniquePath(const QString& folder, const QString& name);

// The sidecar beside a recording: "<file>.json".
QString sidecarPath(const QString& recordingPath);

}  // namespace RecordingFiles

}  // namespace nv
