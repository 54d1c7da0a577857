// nuvarro-cli: headless companion over the application library.
// Every subcommand prints JSON on stdout; errors go to stderr.
#include "cli_commands.h"
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nuvarro-cli"));
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("help")) {
        QTextStream(stdout) << nv::cli::usage();
        return args.isEmpty() ? 1 : 0;
    }
    const QString command = args.takeFirst();
    return nv::cli::run(command, args);
}
