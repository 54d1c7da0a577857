// nuvarro-cli play-check PLAYLIST-URL-or-FILE CHANNEL-ID [--seconds N]: opens
// a live channel headless as the player would and says whether a picture
// came, from which of its addresses (see tools/play_check). The check runs
// in the program beside this one, which holds the player engine.
#include "cli_commands.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

int runPlayCheck(const QStringList& args)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/nuvarro-play-check");
    if (!QFileInfo(program).isExecutable())
        return nv::cli::fail(QStringLiteral("play-check"), QStringLiteral("start"),
                             QStringLiteral("%1 is missing").arg(program));
    std::fflush(stdout);
    std::vector<QByteArray> storage{program.toLocal8Bit()};
    for (const QString& a : args)
        storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    return nv::cli::fail(QStringLiteral("play-check"), QStringLiteral("start"),
                         QStringLiteral("cannot start %1").arg(program));
}

const nv::cli::Register reg(QStringLiteral("play-check"),
                            QStringLiteral("play-check PLAYLIST CHANNEL-ID [--seconds N]  open a live channel headless "
                                           "as the player does; whether a frame came and from which address"),
                            runPlayCheck);

}  // namespace
