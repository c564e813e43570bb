#include "local_http_server.h"

#include <QTcpSocket>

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
    QByteArray buffered = socket->property("request").toByteArray() + socket->readAll();
    if (!buffered.contains("\r\n\r\n")) {
        socket->setProperty("request", buffered);
        return;
    }
    const QList<QByteArray> requestLine = buffered.left(buffered.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    ++requests_[path];
    socket->setProperty("served", true);

    const Route route = routes_.value(path, Route{404, "not found", Delivery::kComplete});
    if (route.delivery == Delivery::kStalled) return;
    const QByteArray body = route.delivery == Delivery::kTruncated
                                ? route.body.left(route.body.size() / 2)
                                : route.body;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
    if (!route.location.isEmpty()) head += "Location: " + route.location + "\r\n";
    head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    socket->write(head + "Connection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

}  // namespace tarnvik
