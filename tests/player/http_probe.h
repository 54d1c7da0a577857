#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

namespace nv::test {

// A tiny HTTP server on 127.0.0.1 for the engine tests: it records every
// request head and answers with fixed bodies by path, or stalls.
class HttpProbe : public QObject {
public:
    explicit HttpProbe(QObject* parent = nullptr);

    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString& path) const;

    enum class Stall {
        No,
        Silent,       // accept the request, never answer
        MidResponse,  // answer 200, send the first `stallAfter` bytes, then nothing
    };
    void setStall(Stall stall, int stallAfter = 0)
    {
        m_stall = stall;
        m_stallAfter = stallAfter;
    }
    void serve(const QByteArray& path, QByteArray contentType, QByteArray body);

    // Request heads received so far, one QByteArray per request.
    QList<QByteArray> requests() const { return m_requests; }
    // Value of the first header named `name` (case-insensitive) in any request.
    QByteArray headerValue(const QByteArray& name) const;

private:
    void onConnection();

    struct Resource {
        QByteArray contentType;
        QByteArray body;
    };
    QTcpServer m_server;
    Stall m_stall = Stall::No;
    int m_stallAfter = 0;
    QHash<QByteArray, Resource> m_resources;
    QList<QByteArray> m_requests;
};

}  // namespace nv::test
