/*
 * Answers HTTP requests on the loopback interface from a table of fixed bodies and keeps the
 * request heads for later inspection. listen() has to come before url(), which takes the port from
 * the running server. serve() fills the table that onConnection() searches once a complete head
 * has arrived. The stall mode is read at that same moment, so a change applies to the next
 * request.
 */
#include "http_probe.h"
#include <QTcpSocket>

namespace nv::test {

HttpProbe::HttpProbe(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpProbe::onConnection);
}

bool HttpProbe::listen()
{
    // Port 0 lets the system pick a free port, so test programs running at once do not collide.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString HttpProbe::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void HttpProbe::serve(const QByteArray& path, QByteArray contentType, QByteArray body)
{
    m_resources.insert(path, {std::move(contentType), std::move(body)});
}

QByteArray HttpProbe::headerValue(const QByteArray& name) const
{
    for (const QByteArray& head : m_requests) {
        for (const QByteArray& line : head.split('\n')) {
            // Only the first colon separates name and value: "Host: localhost:80" gives
            // "localhost:80". Trimming also removes the '\r' left by the split.
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
    }
    return {};
}

void HttpProbe::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A head may arrive in pieces; the unfinished part waits in a property of the socket
            // until the blank line is there.
            QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
            const int end = buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                socket->setProperty("buffer", buffer);
                return;
            }
            const QByteArray head = buffer.left(end);
            socket->setProperty("buffer", QByteArray());
            m_requests.append(head);
            if (m_stall == Stall::Silent)
                return;  // keep the connection open and say nothing
            // "GET /clip.ts HTTP/1.1" gives "/clip.ts". A query string stays part of the key.
            const QByteArray path = head.split(' ').value(1);
            const auto it = m_resources.constFind(path);
            if (it != m_resources.constEnd() && m_stall == Stall::MidResponse) {
                // Without a Content-Length the client cannot take the short body for the whole, so
                // it goes on waiting.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + it->contentType + "\r\n\r\n");
                socket->write(it->body.left(m_stallAfter));
                return;  // and then nothing more, connection left open
            }
            if (it == m_resources.constEnd()) {
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            } else {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + it->contentType + "\r\nContent-Length: "
                              + QByteArray::number(it->body.size()) + "\r\nConnection: close\r\n\r\n");
                socket->write(it->body);
            }
            // Qt sends what is still to be written before it closes the socket.
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

}  // namespace nv::test
