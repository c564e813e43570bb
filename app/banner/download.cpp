#include "app/banner/download.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tarnvik {
namespace {

constexpr int kMaxRedirects = 5;
// What the reply may hold before we take it: the network is throttled to this, so an endless
// answer costs this much memory, not as much as the server can send before the cap is noticed.
constexpr qint64 kReadBufferBytes = 64 * 1024;

// A hop of a redirect is held to the rules of the first address, and never leaves https for http.
bool IsAllowedRedirect(const QUrl& from, const QUrl& to) {
    if (!IsDownloadableAddress(to)) return false;
    return !(from.scheme() == QLatin1String("https") && to.scheme() == QLatin1String("http"));
}

bool IsRedirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One request without following redirects. `next` gets the target of a redirect answer.
bool FetchOnce(QNetworkAccessManager& manager, const QUrl& address, const DownloadLimits& limits,
               const QDeadlineTimer& deadline, QFileDevice& sink, QUrl& next) {
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    reply->setReadBufferSize(kReadBufferBytes);
    qint64 received = 0;
    bool refused = false;
    const auto refuse = [&] {
        refused = true;
        reply->abort();
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
        // An announced length over the cap is refused before a byte of it is read.
        bool known = false;
        const qint64 announced =
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > limits.maxBytes) refuse();
    });
    const auto take = [&] {
        while (!refused && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(kReadBufferBytes);
            received += chunk.size();
            if (received > limits.maxBytes || sink.write(chunk) != chunk.size()) refuse();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    timer.start(std::chrono::milliseconds(deadline.remainingTime()));
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    take();

    if (refused || reply->error() != QNetworkReply::NoError) return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (IsRedirectStatus(status)) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        next = target.isEmpty() ? QUrl() : address.resolved(target);
        return !next.isEmpty();
    }
    return status >= 200 && status < 300;
}

// Runs the request to its end, following redirects, writing the content into `sink` as it
// arrives; false when it failed, was too large, was redirected where it may not go or timed out.
bool Fetch(const QUrl& address, const DownloadLimits& limits, QFileDevice& sink) {
    QNetworkAccessManager manager;
    const QDeadlineTimer deadline(limits.timeout);
    QUrl current = address;
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        QUrl next;
        if (!FetchOnce(manager, current, limits, deadline, sink, next)) return false;
        if (next.isEmpty()) return true;
        // A redirect's own body is not the content.
        if (!sink.resize(0) || !sink.seek(0)) return false;
        if (!IsAllowedRedirect(current, next)) return false;
        current = next;
    }
    return false;  // more hops than allowed
}

std::filesystem::path ToPath(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

// Puts the finished download in the place of `localFile` in one step, so readers see either the
// old file or the whole new one.
bool ReplaceWith(QTemporaryFile& part, const QString& localFile) {
    if (!part.flush()) return false;
#ifdef Q_OS_UNIX
    if (::fsync(part.handle()) != 0) return false;
#endif
    const QFileInfo existing(localFile);
    part.setPermissions(existing.exists() ? existing.permissions()
                                          : QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther);
    part.close();
    std::error_code error;
    std::filesystem::rename(ToPath(part.fileName()), ToPath(localFile), error);
    if (error) return false;
    part.setAutoRemove(false);
    return true;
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
        // The content goes to disk as it arrives, beside the target; it is removed unless it
        // replaces the target at the end.
        QTemporaryFile part(localFile + QStringLiteral(".XXXXXX.part"));
        if (!part.open() || !Fetch(address, limits, part)) return false;
        if (accept) {
            if (!part.seek(0)) return false;
            if (!accept(part.readAll())) return false;
        }
        return ReplaceWith(part, localFile);
    } catch (const std::exception&) {
        return false;  // a failure like any other: the caller falls back to what is on disk
    }
}

}  // namespace tarnvik
