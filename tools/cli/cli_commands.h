#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace nv::cli {

using Command = std::function<int(const QStringList& args)>;

struct CommandInfo {
    QString usage;
    Command run;
};

// Subcommands register themselves from their own files.
std::map<QString, CommandInfo>& commands();
struct Register {
    Register(const QString& name, const QString& usage, Command run) { commands()[name] = {usage, std::move(run)}; }
};

QString usage();
int run(const QString& command, const QStringList& args);

// Prints compact JSON text followed by a newline.
void printJson(const QByteArray& json);

// A failed step: prints {"error": {"step": step, "message": message}} on
// stdout and the message on stderr, and returns `status` (1 unless given).
// The message must already be free of credentials.
int fail(const QString& command, const QString& step, const QString& message, int status = 1);

}  // namespace nv::cli
