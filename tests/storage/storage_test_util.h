#pragma once
#include "repositories/storage/kv_store.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <map>
#include <optional>
#include <vector>
#include <zlib.h>

namespace nv::test {

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

using Contents = std::map<QString, QString>;

inline Contents contentsOf(const KvStore& store)
{
    Contents out;
    for (const QString& key : store.keys())
        out[key] = *store.value(key);
    return out;
}

// One write of a test file, and the model of what a file holding a prefix of
// them must read as. Independent of the store's own reader.
struct Op {
    QString key;
    std::optional<QString> value;  // nullopt = deletion
};

inline Contents replay(const std::vector<Op>& ops, size_t count)
{
    Contents c;
    for (size_t i = 0; i < count; ++i) {
        if (ops[i].value)
            c[ops[i].key] = *ops[i].value;
        else
            c.erase(ops[i].key);
    }
    return c;
}

// Frame end offsets, read from the length fields alone.
inline std::vector<qsizetype> frameEnds(const QByteArray& bytes)
{
    std::vector<qsizetype> ends;
    qsizetype at = 0;
    while (at + 4 <= bytes.size()) {
        at += qFromLittleEndian<quint32>(bytes.constData() + at);
        ends.push_back(at);
    }
    return ends;
}

// A frame built by hand, with a correct checksum over whatever it holds.
inline QByteArray rawFrame(const QByteArray& body)
{
    QByteArray f(4, '\0');
    qToLittleEndian<quint32>(quint32(body.size() + 8), f.data());
    f += body;
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(f.constData()), uInt(f.size())));
    QByteArray c(4, '\0');
    qToLittleEndian<quint32>(crc, c.data());
    return f + c;
}

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

inline QStringList damagedFiles(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("*.damaged-*")}, QDir::Files, QDir::Name);
}

}  // namespace nv::test
