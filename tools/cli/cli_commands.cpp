/*
 * Keeps one table from command name to usage text and function, which Register objects fill during
 * static initialisation, and dispatches each call through it. An unknown name puts the usage list
 * on stderr and returns 1; otherwise the command's own status comes back unchanged.
 */
#include "cli_commands.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace nv::cli {

std::map<QString, CommandInfo>& commands()
{
    // Built on the first call, so a Register object in another file can add its entry before main,
    // whatever order the files are initialised in.
    static std::map<QString, CommandInfo> table;
    return table;
}

QString usage()
{
    QString text = QStringLiteral("usage: nuvarro-cli <command> [arguments]\n\ncommands:\n");
    for (const auto& [name, info] : commands())
        text += QStringLiteral("  %1\n").arg(info.usage);
    return text;
}

int run(const QString& command, const QStringList& args)
{
    auto it = commands().find(command);
    if (it == commands().end()) {
        std::fprintf(stderr, "nuvarro-cli: unknown command \"%s\"\n%s", qPrintable(command), qPrintable(usage()));
        return 1;
    }
    return it->second.run(args);
}

void printJson(const QByteArray& json)
{
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int fail(const QString& command, const QString& step, const QString& message, int status)
{
    std::fprintf(stderr, "nuvarro-cli %s: %s\n", qPrintable(command), qPrintable(message));
    const QJsonObject error{{QStringLiteral("step"), step}, {QStringLiteral("message"), message}};
    printJson(QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(QJsonDocument::Compact));
    return status;
}

}  // namespace nv::cli
