#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace nv {

// One running program per profile (storage folder). The first start holds
// the profile's lock file and listens on a local socket named after the
// folder; a later start on the same profile finds the lock taken, asks the
// running one over that socket to bring its window forward, and ends. A lock
// left by a program that died is taken over (QLockFile knows its owner's
// process id). UI thread only.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Primary,    // this process is the profile's program
        HandedOver, // another one runs and was asked to show its window
        Unknown,    // another one holds the lock but did not answer: go on as before
    };

    explicit SingleInstance(QString profileDirectory, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the profile or hands over to its program. A program that is still
    // starting gets up to `answerMs` to answer.
    Role claim(int answerMs = 5000);

    // The socket name of a profile folder (the same folder gives the same name).
    static QString socketName(const QString& profileDirectory);

signals:
    // Another start on this profile asked for the window.
    void raiseRequested();

private:
    bool listen();
    bool askRunning(int answerMs);

    QString m_directory;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

}  // namespace nv
