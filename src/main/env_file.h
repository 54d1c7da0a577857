#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace nv {

// Reads the first ".env" found in `dirs`: one KEY=VALUE per line; blank lines
// and lines starting with '#' are ignored; surrounding quotes are removed.
// Returns nothing (and an explanation in `error`) when no file is found or the
// file found is empty.
std::optional<QHash<QString, QString>> readEnvFile(const QStringList& dirs, QString* error,
                                                   QString* foundPath = nullptr);

}  // namespace nv
