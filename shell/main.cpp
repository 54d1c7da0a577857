// NuvarroIPTVPlayer: the desktop program. It prepares the process, creates the
// application object and the window shell, hands the shell to the application
// library and runs the event loop until the window goes away.
#include "main/app_main.h"
#include "qt_window_shell.h"
#include "shared/platform/signals.h"
#include <QGuiApplication>
#include <QIcon>
#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    nv::prepareProcess();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("NuvarroIPTVPlayer"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Nuvarro IPTV Player"));
    QGuiApplication::setApplicationVersion(QStringLiteral("1.0.0+1"));
    QGuiApplication::setDesktopFileName(QStringLiteral("nuvarro-iptv-player"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Nuvarro/assets/images/app_icon.png")));

    // SIGTERM/SIGINT quit the event loop, so pending store writes are flushed.
    nv::platform::quitOnTerminationSignals();
    QtWindowShell shell;
    const int status = QCoro::waitFor(nv::startApplication(shell));
    if (status == nv::kHandedOverStatus)
        return 0;
    if (status != 0)
        return status;
    const int code = app.exec();
    // Every store was flushed on aboutToQuit, inside exec(). Tearing the QML
    // scene down after the event loop has ended can wait forever on Qt Quick's
    // picture loader thread, so the process leaves here; the system releases
    // the rest (windows, libmpv, store locks).
    std::fflush(nullptr);
    std::_Exit(code);
}
