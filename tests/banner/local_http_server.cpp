#include "local_http_server.h"

#include <QTcpSocket>
#include <algorithm>

namespace tarnvik {

LocalHttpServer::LocalHttpServer() {
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    if (server_.listen(QHostAddress::LocalHost)) port_ = server_.serverPort();
}

LocalHttpServer::~LocalHttpServer() {
    stop();
}

QUrl LocalHttpServer::base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_));
}

void LocalHttpServer::stop() {
    server_.close();
    for (const auto& socket : sockets_)
        if (socket) socket->abort();
    sockets_.clear();
}

void LocalHttpServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        sockets_.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::serve(QTcpSocket* socket) {
    if (socket->property("served").toBool()) return;
    // The "request" property carries a partial head from one readyRead to the next.
    QByteArray buffered = socket->property("request").toByteArray() + socket->readAll();
    if (!buffered.contains("\r\n\r\n")) {
        socket->setProperty("request", buffered);
        return;
    }
    // From "GET /qvbn.rar HTTP/1.1", item 1 gives "/qvbn.rar". A line without a path counts under
    // the empty path.
    const QList<QByteArray> requestLine = buffered.left(buffered.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    ++requests_[path];
    socket->setProperty("served", true);

    const Route route = routes_.value(path, Route{404, "not found", Delivery::kComplete});
    // A stalled route that is not generated writes nothing and leaves the connection open.
    if (route.delivery == Delivery::kStalled && route.generatedSize == 0) return;
    if (route.generatedSize > 0) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
        if (route.announceLength)
            head += "Content-Length: " + QByteArray::number(route.generatedSize) + "\r\n";
        socket->write(head + "Connection: close\r\n\r\n");
        if (route.delivery == Delivery::kStalled) return;  // the head, then nothing
        connect(socket, &QTcpSocket::bytesWritten, this,
                [this, socket, path, remaining = route.generatedSize]() mutable {
                    const qint64 before = sent_.value(path);
                    pump(socket, path, remaining);
                    remaining -= sent_.value(path) - before;
                });
        return;
    }
    // Truncation halves the body but keeps the full Content-Length: 200 announced, 100 sent.
    const QByteArray body = route.delivery == Delivery::kTruncated
                                ? route.body.left(route.body.size() / 2)
                                : route.body;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
    if (!route.location.isEmpty()) head += "Location: " + route.location + "\r\n";
    head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    socket->write(head + "Connection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

void LocalHttpServer::pump(QTcpSocket* socket, const QString& path, qint64 remaining) {
    // Keeps a little queued, so the server holds no more of the body than the client can take.
    constexpr qint64 kQueued = 256 * 1024;
    static const QByteArray block(64 * 1024, 'x');
    // Stops once 256 KiB is queued, or once the client has gone. The next bytesWritten resumes the
    // loop.
    while (remaining > 0 && socket->bytesToWrite() < kQueued &&
           socket->state() == QAbstractSocket::ConnectedState) {
        const qint64 n = std::min<qint64>(remaining, block.size());
        socket->write(block.constData(), n);
        sent_[path] += n;
        remaining -= n;
    }
    // Hangs up only after every generated byte has left the socket's buffer.
    if (remaining == 0 && socket->bytesToWrite() == 0) socket->disconnectFromHost();
}

}  // namespace tarnvik
