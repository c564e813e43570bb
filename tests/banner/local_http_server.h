#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace tarnvik {

// A minimal HTTP/1.1 server on 127.0.0.1 for the download tests. It runs on the test's thread:
// the downloads' local event loops serve its sockets.
class LocalHttpServer : public QObject {
    Q_OBJECT
  public:
    enum class Delivery {
        kComplete,
        kTruncated,  // promises the whole body, sends half of it and hangs up
        kStalled,    // accepts the request and never answers (a generated body: only its head)
    };
    struct Route {
        int status = 200;
        QByteArray body;
        Delivery delivery = Delivery::kComplete;
        QByteArray location = {};  // for redirects
        // When set, the body is this many bytes made up while sending, so a huge answer costs
        // the test no memory; announced in Content-Length or sent until the connection closes.
        qint64 generatedSize = 0;
        bool announceLength = true;
    };

    LocalHttpServer();
    ~LocalHttpServer() override;

    // "http://127.0.0.1:<port>/"
    QUrl base() const;
    void setRoute(const QString& path, const Route& route) { routes_.insert(path, route); }
    int requests(const QString& path) const { return requests_.value(path); }
    // Body bytes handed to the network for this path.
    qint64 sent(const QString& path) const { return sent_.value(path); }
    // Stops listening and drops every connection; later downloads are refused.
    void stop();

  private:
    void accept();
    void serve(QTcpSocket* socket);
    void pump(QTcpSocket* socket, const QString& path, qint64 remaining);

    QTcpServer server_;
    quint16 port_ = 0;
    QHash<QString, Route> routes_;
    QHash<QString, int> requests_;
    QHash<QString, qint64> sent_;
    QList<QPointer<QTcpSocket>> sockets_;
};

}  // namespace tarnvik
