#ifndef LOOPBACKHTTPSERVER_H
#define LOOPBACKHTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests: it answers GET requests from a table of
// canned responses, one request per connection, and records every request target. A
// response can be sent slowly in chunks. The server stops itself after its lifetime, so a
// test that hangs never leaves it listening, and stop() (or the destructor) ends it at once.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        QByteArray location;      // not empty: sent as the Location header of a redirect
        QByteArray encoding;      // not empty: sent as the Content-Encoding header
        bool sendLength = true;   // false: no Content-Length, the end of the connection ends the body
        int chunkSize = 0;        // > 0: the body goes out in chunks of this size ...
        int chunkIntervalMs = 0;  // ... one every this many milliseconds
    };

    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    // Listens on a free port of 127.0.0.1; false when that fails.
    bool start(int lifetimeMs = 120000);
    void stop();
    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;

    // The response for a path (without the query); unknown paths get 404.
    void setResponse(const QString &path, const Response &response);
    void clearResponses() { m_responses.clear(); }

    // Request targets in arrival order, path and query as sent ("/index.php?arch=x64").
    QStringList requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); m_headers.clear(); }
    // The header lines of each request, in the same order.
    QList<QByteArray> requestHeaders() const { return m_headers; }
    // Connections whose response was cut short by the client.
    int abortedResponses() const { return m_aborted; }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QByteArray &target);
    void sendChunk(QTcpSocket *socket, QTimer *timer, const QByteArray &body, int chunkSize, qint64 *sent);

    QTcpServer m_server;
    QTimer m_lifetime;
    QHash<QString, Response> m_responses;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QStringList m_requests;
    QList<QByteArray> m_headers;
    int m_aborted = 0;
};

#endif
