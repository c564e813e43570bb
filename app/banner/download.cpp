#include "app/banner/download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <exception>
#include <optional>

namespace tarnvik {
namespace {

constexpr int kMaxRedirects = 5;

bool IsSuccessStatus(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

// Runs the request to its end; an empty result means it failed, was too large or timed out.
std::optional<QByteArray> Fetch(const QUrl& address, const DownloadLimits& limits) {
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);

    QNetworkReply* reply = manager.get(request);  // owned by the manager
    QByteArray content;
    bool tooLarge = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        content += reply->readAll();
        if (content.size() > limits.maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline.start(limits.timeout);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (tooLarge || reply->error() != QNetworkReply::NoError || !IsSuccessStatus(*reply))
        return std::nullopt;
    content += reply->readAll();
    if (content.size() > limits.maxBytes) return std::nullopt;
    return content;
}

}  // namespace

bool IsDownloadableAddress(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty()) return false;
    if (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))
        return false;
    // Reserved for names that never resolve; asking a name server would only cost time.
    QString host = address.host().toLower();
    if (host.endsWith(QLatin1Char('.'))) host.chop(1);
    return host != QLatin1String("invalid") && !host.endsWith(QLatin1String(".invalid"));
}

bool DownloadFile(const QUrl& address, const QString& localFile, const DownloadLimits& limits,
                  const ContentCheck& accept) {
    try {
        if (!IsDownloadableAddress(address) || limits.timeout <= std::chrono::milliseconds(0))
            return false;
        const std::optional<QByteArray> content = Fetch(address, limits);
        if (!content || (accept && !accept(*content))) return false;
        QSaveFile file(localFile);
        if (!file.open(QIODevice::WriteOnly)) return false;
        if (file.write(*content) != content->size()) return false;  // QSaveFile discards it
        return file.commit();
    } catch (const std::exception&) {
        return false;  // a failure like any other: the caller falls back to what is on disk
    }
}

}  // namespace tarnvik
