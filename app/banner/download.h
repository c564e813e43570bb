#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

namespace tarnvik {

struct DownloadLimits {
    // The whole download, from the name look-up to the last byte. The first showing of the
    // window waits for up to three downloads, so this stays short.
    std::chrono::milliseconds timeout{3000};
    // Banners and the settings file are small; anything larger is not what we asked for.
    qint64 maxBytes = 8 * 1024 * 1024;
};

// Decides whether complete content may replace the local file.
using ContentCheck = std::function<bool(const QByteArray& content)>;

// Only http and https addresses with a host are fetched. Hosts under the reserved "invalid"
// top-level domain are refused without a look-up. Every hop of a redirect is held to the same
// rules (and may not go from https to http), with at most five hops.
bool IsDownloadableAddress(const QUrl& address);

// Fetches `address` into `localFile` and returns true exactly when the whole content arrived
// with a 2xx status, passed `accept` (when given) and was stored. Blocks the caller in a local
// event loop that leaves user input queued. The content goes to a temporary file beside the
// target as it arrives and is renamed over it at the end, so a failed download keeps the earlier
// file. An answer over `maxBytes` is refused when its announced length says so, and otherwise
// aborted at the first chunk past it; memory holds no more than one read buffer of it.
bool DownloadFile(const QUrl& address, const QString& localFile, const DownloadLimits& limits = {},
                  const ContentCheck& accept = {});

}  // namespace tarnvik
