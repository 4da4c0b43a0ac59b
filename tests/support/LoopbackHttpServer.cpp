/*
 * Serves canned responses to GET requests on a local port, driven wholly by signals, so it needs a
 * running event loop. Each connection has an entry in m_buffers where onReadyRead gathers bytes
 * until the header is complete; respond then looks up the path and writes the answer at once or,
 * through sendChunk, piece by piece. Request targets, headers and broken-off slow answers are
 * recorded on the way. The lifetime timer and the destructor both end in stop, which drops the
 * connections still open.
 */
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
    m_lifetime.setSingleShot(true);
    connect(&m_lifetime, &QTimer::timeout, this, &LoopbackHttpServer::stop);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    stop();
}

bool LoopbackHttpServer::start(int lifetimeMs)
{
    // Port 0 lets the system pick a free port, so baseUrl is of use only after a successful start.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    m_lifetime.start(lifetimeMs);
    return true;
}

void LoopbackHttpServer::stop()
{
    m_lifetime.stop();
    m_server.close();
    // abort can emit disconnected at once, and that handler removes the socket from m_buffers.
    // Walking a copy of the keys keeps the loop clear of that change.
    const QList<QTcpSocket *> sockets = m_buffers.keys();
    m_buffers.clear();
    for (QTcpSocket *socket : sockets) {
        socket->abort();
        socket->deleteLater();
    }
}

QString LoopbackHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void LoopbackHttpServer::setResponse(const QString &path, const Response &response)
{
    m_responses.insert(path, response);
}

void LoopbackHttpServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // Deletion is deferred because this runs inside a signal of the same socket.
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket *socket)
{
    auto buffer = m_buffers.find(socket);
    if (buffer == m_buffers.end())
        return;
    buffer->append(socket->readAll());
    const int headerEnd = buffer->indexOf("\r\n\r\n");
    // A header may arrive in several reads; the bytes stay buffered until the blank line, up to 64
    // KiB.
    if (headerEnd < 0) {
        if (buffer->size() > 64 * 1024)
            socket->abort();
        return;
    }
    const int lineEnd = buffer->indexOf("\r\n");
    const QByteArray requestLine = buffer->left(lineEnd);
    // Takes what lies between the request line and the blank line. For "GET / HTTP/1.1", CRLF, "A:
    // b" and a blank line, lineEnd is 14 and headerEnd 20, so 4 bytes from 16 give "A: b".
    const QByteArray headers = buffer->mid(lineEnd + 2, headerEnd - lineEnd - 2);
    buffer->clear();
    const QList<QByteArray> parts = requestLine.split(' ');
    // Other methods are turned away before anything is recorded, so they show up in neither
    // m_headers nor m_requests.
    if (parts.size() < 2 || parts.at(0) != "GET") {
        socket->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    m_headers.append(headers);
    respond(socket, parts.at(1));
}

void LoopbackHttpServer::respond(QTcpSocket *socket, const QByteArray &target)
{
    m_requests.append(QString::fromLatin1(target));
    // The query takes no part in the lookup: "/a?x=1" is recorded in full but answered by the
    // response set for "/a".
    const QString path = QUrl(QString::fromLatin1(target)).path();
    Response response;
    const auto found = m_responses.constFind(path);
    if (found != m_responses.constEnd()) {
        response = found.value();
    } else {
        response.status = 404;
        response.contentType = "text/html";
        response.body = "<html><body>Not Found</body></html>";
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    if (!response.encoding.isEmpty())
        head += "Content-Encoding: " + response.encoding + "\r\n";
    // Without a length the client can tell the end of the body only by the connection closing.
    if (response.sendLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);

    if (response.chunkSize <= 0) {
        socket->write(response.body);
        // Closes only after the pending bytes are written, so the body is not cut off.
        socket->disconnectFromHost();
        return;
    }
    // Slow answer: a chunk at a time until the body is out or the client has gone.
    auto *timer = new QTimer(socket);
    // Shared by both handlers below, which outlive this call.
    auto sent = std::make_shared<qint64>(0);
    const QByteArray body = response.body;
    const int chunkSize = response.chunkSize;
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, body, chunkSize, sent] {
        sendChunk(socket, timer, body, chunkSize, sent.get());
    });
    // An active timer with bytes left means the connection ended early, which includes a call to
    // stop during a slow answer.
    connect(socket, &QTcpSocket::disconnected, timer, [this, timer, sent, body] {
        if (timer->isActive() && *sent < body.size())
            ++m_aborted;
        timer->stop();
    });
    timer->start(qMax(1, response.chunkIntervalMs));
}

void LoopbackHttpServer::sendChunk(QTcpSocket *socket, QTimer *timer, const QByteArray &body, int chunkSize,
                                   qint64 *sent)
{
    if (socket->state() != QAbstractSocket::ConnectedState) {
        timer->stop();
        return;
    }
    // mid shortens the last piece: 10 bytes in chunks of 4 go out as 4, 4 and 2. An empty body
    // sends nothing and closes on the first tick.
    const QByteArray chunk = body.mid(int(*sent), chunkSize);
    socket->write(chunk);
    *sent += chunk.size();
    if (*sent >= body.size()) {
        // Stopped before disconnecting, so that the disconnected handler does not take a finished
        // answer for an aborted one.
        timer->stop();
        socket->disconnectFromHost();
    }
}
