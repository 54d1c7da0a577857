/*
 * Finds the environment file and parses it into a map from key to value. Directories are tried in
 * the given order, and the first one holding a ".env" decides the outcome: if that file cannot be
 * opened or yields no pairs, the search ends with an error instead of moving on.
 */
#include "main/env_file.h"
#include <QDir>
#include <QFile>

namespace nv {

std::optional<QHash<QString, QString>> readEnvFile(const QStringList& dirs, QString* error,
                                                   QString* foundPath)
{
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).filePath(QStringLiteral(".env"));
        QFile file(path);
        if (!file.exists())
            continue;
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
            return std::nullopt;
        }
        if (foundPath)
            *foundPath = path;
        QHash<QString, QString> values;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (QByteArray line : lines) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const int eq = line.indexOf('=');
            // Skips lines without "=" and lines that begin with it, as neither has a key.
            if (eq <= 0)
                continue;
            QString key = QString::fromUtf8(line.left(eq)).trimmed();
            // Accepts the shell form: "export API_URL=x" gives the key "API_URL", because mid(7)
            // drops the seven characters of "export ".
            if (key.startsWith(QLatin1String("export ")))
                key = key.mid(7).trimmed();
            // The split is at the first "=", so A=b=c gives the value "b=c".
            QString value = QString::fromUtf8(line.mid(eq + 1)).trimmed();
            // The size check keeps a lone quote from counting as both ends.
            if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
                && value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            // A repeated key keeps its last value.
            values.insert(key, value);
        }
        if (values.isEmpty()) {
            if (error)
                *error = QStringLiteral("the environment file %1 is empty").arg(path);
            return std::nullopt;
        }
        return values;
    }
    if (error)
        *error = QStringLiteral("no environment file \".env\" found in: %1").arg(dirs.join(QStringLiteral(", ")));
    return std::nullopt;
}

}  // namespace nv
