/*
 * Decides by a lock file whether this process is the profile's program, and lets later starts
 * reach it through a local socket. claim() takes the lock and then listens, or finds it held and
 * sends one line to the holder, waiting for one line back. Both sides derive the socket name from
 * the profile folder, so they meet without sharing anything else.
 */
#include "main/single_instance.h"
#include "shared/utils/logging.h"
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace nv {

namespace {
// Request and answer end in a newline so that canReadLine() tells when a message is complete; the
// comparisons include that newline.
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");
}  // namespace

SingleInstance::SingleInstance(QString profileDirectory, QObject* parent)
    : QObject(parent),
      m_directory(std::move(profileDirectory)),
      m_lock(QDir(m_directory).filePath(QStringLiteral("instance.lock")))
{
    m_lock.setStaleLockTime(0);  // only a dead owner makes it stale, never its age
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketName(const QString& profileDirectory)
{
    // The absolute path makes relative and absolute spellings give one name. Of the 64 hex digits
    // 20 are kept, so the name stays short and free of path separators however long the folder is.
    const QByteArray path = QDir(profileDirectory).absolutePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(20);
    return QStringLiteral("nuvarro-iptv-player-") + QString::fromLatin1(hash);
}

SingleInstance::Role SingleInstance::claim(int answerMs)
{
    // A wait of 0 returns at once. Holding the lock is what makes this process Primary, even if
    // listening fails.
    if (m_lock.tryLock(0)) {
        if (!listen())
            qCWarning(lcApp) << "cannot listen for later starts; they will not find this window";
        return Role::Primary;
    }
    // LockFailedError means another process holds the lock. Any other error, such as a missing
    // permission, leaves nobody to ask.
    if (m_lock.error() != QLockFile::LockFailedError) {
        qCWarning(lcApp) << "the profile's lock file cannot be used:" << int(m_lock.error());
        return Role::Unknown;
    }
    return askRunning(answerMs) ? Role::HandedOver : Role::Unknown;
}

bool SingleInstance::listen()
{
    const QString name = socketName(m_directory);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock: a socket of that name was left by a program that died.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name))
        return false;
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // A line can arrive in pieces; wait for the next readyRead until it is whole.
                if (!socket->canReadLine())
                    return;
                if (socket->readLine(64) == kRaise) {
                    qCInfo(lcApp) << "another start on this profile asked for the window";
                    socket->write(kRaised);
                    // The answer is sent before the signal, so slow work in a connected slot does
                    // not use up the asker's waiting time.
                    socket->flush();
                    emit raiseRequested();
                }
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

bool SingleInstance::askRunning(int answerMs)
{
    const QString name = socketName(m_directory);
    // One deadline covers all steps: if connecting takes 2000 of 5000 ms, 3000 remain for writing
    // and the answer. Only connecting is retried.
    QDeadlineTimer deadline(answerMs);
    // The running program may not listen yet (it takes the lock first).
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(kRaise);
            if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
                return false;
            while (!socket.canReadLine() && socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
            }
            return socket.canReadLine() && socket.readLine(64) == kRaised;
        }
        // Connecting to a name nobody listens on fails immediately, so without this pause the loop
        // would spin.
        QThread::msleep(50);
    }
    return false;
}

}  // namespace nv
