#include "shared/platform/signals.h"
#include "shared/utils/logging.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace nv::platform {

namespace {

// Written by the signal handler, read on the UI thread: the only thing a
// handler may safely do is write to a descriptor.
int g_signalFds[2] = {-1, -1};

void onSignal(int signo)
{
    const int saved = errno;
    const char byte = char(signo);
    [[maybe_unused]] const ssize_t n = ::write(g_signalFds[0], &byte, 1);
    errno = saved;
}

}  // namespace

bool quitOnTerminationSignals()
{
    if (g_signalFds[0] >= 0)
        return true;
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalFds) != 0) {
        qCWarning(lcApp) << "cannot route termination signals:" << strerror(errno);
        return false;
    }
    auto* notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char buffer[16];
        while (::read(g_signalFds[1], buffer, sizeof buffer) > 0) {
        }
        qCInfo(lcApp) << "termination requested; quitting";
        // exit(), not quit(): quit() first asks every window to close, and the
        // main window answers a close request with the exit confirmation.
        QCoreApplication::exit(0);
    });

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: a second signal takes the default action (ends the process).
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    bool ok = ::sigaction(SIGTERM, &action, nullptr) == 0;
    ok = ::sigaction(SIGINT, &action, nullptr) == 0 && ok;
    return ok;
}

}  // namespace nv::platform
