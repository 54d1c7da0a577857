// nuvarro-cli store: look into a store file and change it.
//   store dump FILE               the contents as one JSON object (key -> value);
//                                 only reads the file, even a damaged one
//   store set FILE KEY VALUE      through the store's own write path
//   store delete FILE KEY
// Exit status: 0 done, 1 failure, 2 usage, 3 (dump) the file is damaged:
// stderr says at which byte, and the JSON holds what comes before it.
#include "cli_commands.h"
#include "repositories/storage/kv_format.h"
#include "repositories/storage/kv_store.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>
#include <cstdio>

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr int kDamaged = 3;

const char* const kUsageText = "store dump FILE | store set FILE KEY VALUE | store delete FILE KEY";

int fail(const QString& message)
{
    std::fprintf(stderr, "nuvarro-cli store: %s\n", qPrintable(message));
    return kFailed;
}

int dump(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));

    // QVariantMap keeps the keys sorted: the output is stable.
    QVariantMap contents;
    const nv::kv::ScanResult scan = nv::kv::scanFrames(
        std::string_view(bytes.constData(), size_t(bytes.size())), [&](const nv::kv::FrameView& f) {
            const QString key = QString::fromUtf8(f.key.data(), qsizetype(f.key.size()));
            if (f.value)
                contents.insert(key, QString::fromUtf8(f.value->data(), qsizetype(f.value->size())));
            else
                contents.remove(key);
        });
    nv::cli::printJson(QJsonDocument(QJsonObject::fromVariantMap(contents)).toJson(QJsonDocument::Compact));
    if (scan.damaged(bytes.size())) {
        std::fprintf(stderr,
                     "nuvarro-cli store: %s is damaged at byte %lld (%s); the %lld bytes from there on are not shown\n",
                     qPrintable(path), qlonglong(scan.validEnd), qPrintable(scan.problem),
                     qlonglong(bytes.size() - scan.validEnd));
        return kDamaged;
    }
    return 0;
}

int change(const QString& path, const QString& key, const std::optional<QString>& value)
{
    nv::KvStore store;
    if (!store.openFile(path))
        return fail(QStringLiteral("cannot open the store %1").arg(path));
    if (store.openReport().damaged)
        std::fprintf(stderr, "nuvarro-cli store: repaired %s at byte %lld; the cut bytes are in %s\n",
                     qPrintable(path), qlonglong(store.openReport().damageOffset),
                     qPrintable(store.openReport().sideFile));
    const bool accepted = value ? store.put(key, *value) : store.remove(key);
    if (!accepted)
        return fail(QStringLiteral("the key was refused (at most 255 UTF-8 bytes)"));
    if (!store.flush())
        return fail(QStringLiteral("the write did not reach %1").arg(path));
    return 0;
}

int run(const QStringList& args)
{
    const QString sub = args.value(0);
    if (sub == QLatin1String("dump") && args.size() == 2)
        return dump(args[1]);
    if (sub == QLatin1String("set") && args.size() == 4)
        return change(args[1], args[2], args[3]);
    if (sub == QLatin1String("delete") && args.size() == 3)
        return change(args[1], args[2], std::nullopt);
    std::fprintf(stderr, "usage: nuvarro-cli %s\n", kUsageText);
    return kUsage;
}

const nv::cli::Register registration(QStringLiteral("store"), QString::fromLatin1(kUsageText), run);

}  // namespace
