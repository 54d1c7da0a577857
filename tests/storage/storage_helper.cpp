// Runs store writes in a process of its own, for the tests that kill or stop it.
//   storage_helper stream FILE COUNT   writes COUNT frames as fast as it can
//   storage_helper refresh FILE COUNT  rewrites a 2 MB value and a counter
//                                      COUNT times (compacting as it goes)
//   storage_helper term DIR            opens the core store in DIR, saves,
//                                      then waits for SIGTERM
// Prints "ready" once the writing has begun.
#include "repositories/storage/kv_store.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/platform/signals.h"
#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

namespace {

// The i-th write of the stream: keys repeat, values grow and shrink.
QString streamKey(int i) { return QStringLiteral("k%1").arg(i % 37); }
QString streamValue(int i) { return QString::number(i) + QString((i % 13) * 50, QLatin1Char('x')); }

int stream(const QString& file, int count)
{
    nv::KvStore store;
    if (!store.openFile(file))
        return 1;
    for (int i = 0; i < count; ++i) {
        store.put(streamKey(i), streamValue(i));
        if (i == 100) {
            store.flush();  // some writes are surely on disk now
            std::puts("ready");
            std::fflush(stdout);
        }
        if (i % 1024 == 0)
            QCoreApplication::processEvents();
    }
    store.flush();
    return 0;
}

// The i-th value of the large key: its number, then padding to 2 MB.
QString refreshValue(int i)
{
    const QString head = QString::number(i) + QLatin1Char('-');
    return head + QString((2 << 20) - head.size(), QLatin1Char('c'));
}

int refresh(const QString& file, int count)
{
    nv::KvStore store;
    if (!store.openFile(file))
        return 1;
    for (int i = 0; i < 20; ++i)
        store.put(QStringLiteral("small%1").arg(i), QString::number(i));
    for (int i = 0; i < count; ++i) {
        store.put(QStringLiteral("catalogue"), refreshValue(i));
        store.put(QStringLiteral("counter"), QString::number(i));
        if (i == 3) {
            store.flush();
            std::puts("ready");
            std::fflush(stdout);
        }
        QCoreApplication::processEvents();
    }
    store.flush();
    return 0;
}

int term(const QString& dir)
{
    nv::platform::quitOnTerminationSignals();
    nv::appValues().storagePath = dir;
    auto* repo = new nv::StorageRepository;  // never deleted: the quit path alone must flush
    if (!QCoro::waitFor(repo->initCoreStorage()))
        return 1;
    for (int i = 0; i < 2000; ++i)
        repo->saveCoreData(QStringLiteral("key%1").arg(i), QString::number(i));
    repo->saveCoreData(QStringLiteral("big"), QString(24 << 20, QLatin1Char('b')));
    repo->saveCoreData(QStringLiteral("last"), QStringLiteral("written"));
    std::puts("ready");
    std::fflush(stdout);
    const int status = QCoreApplication::exec();
    std::fflush(stdout);
    ::_exit(status == 0 ? 0 : 2);  // no destructors: nothing but aboutToQuit may save the day
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("stream"))
        return stream(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == QLatin1String("refresh"))
        return refresh(args[2], args[3].toInt());
    if (args.size() == 3 && args[1] == QLatin1String("term"))
        return term(args[2]);
    std::fputs("usage: storage_helper stream FILE COUNT | refresh FILE COUNT | term DIR\n", stderr);
    return 2;
}
