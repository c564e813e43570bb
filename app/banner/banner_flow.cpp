/*
 * Drives the banner strip each time the window is shown. formShow starts a deadline from the
 * showing budget and refreshes the settings file through DownloadSettings. On the first showing
 * only, it also fills both banners through LoadBanner. limitsNow cuts every download's time-out to
 * what remains of that deadline, so all downloads of one showing share it. LoadBanner reads a
 * picture address and a click address from the settings file, downloads the picture into the data
 * directory and falls back to the copy already cached there.
 */
#include "app/banner/banner_flow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "app/banner/cache_name.h"
#include "app/banner/ini_value.h"
#include "app/banner/link_image.h"
#include "app/banner/picture.h"
#include "app/banner/settings_check.h"

namespace tarnvik {
namespace {

// encodeName gives the local 8-bit bytes of the name, so the std::filesystem path names the same
// file Qt would open.
std::filesystem::path ToPath(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

}  // namespace

BannerFlow::BannerFlow(QString dataDir, QUrl settingsBase, DownloadLimits limits,
                       std::chrono::milliseconds showingBudget)
    : dataDir_(std::move(dataDir)),
      settingsBase_(std::move(settingsBase)),
      limits_(limits),
      showingBudget_(showingBudget) {}

DownloadLimits BannerFlow::limitsNow() const {
    DownloadLimits limits = limits_;
    // Outside formShow the deadline is Forever, so a direct call to DownloadSettings or LoadBanner
    // uses the plain limits. As an example, a 3000 ms time-out with 1200 ms left becomes 1200 ms.
    if (!showingDeadline_.isForever()) {
        const auto left = std::chrono::milliseconds(showingDeadline_.remainingTime());
        // An expired deadline leaves 0 ms, and DownloadFile then refuses to start a request at
        // all.
        limits.timeout = std::min(limits.timeout, left);
    }
    return limits;
}

QString BannerFlow::settingsFile() const {
    return QDir(dataDir_).filePath(FromUtf8(kSettingsFileName));
}

void BannerFlow::formShow(LinkImage& img2, LinkImage& img3, const QString& profile) {
    if (running_) return;
    running_ = true;
    showingDeadline_.setRemainingTime(showingBudget_);
    DownloadSettings(profile);
    // bannersLoaded_ is only incremented here, so the banners are filled on the first showing even
    // if their downloads fail, and are never filled again. The settings file is still refreshed on
    // every showing.
    if (bannersLoaded_ < 1) {
        LoadBanner(img2, FromUtf8(kLeftBannerKey), profile);
        LoadBanner(img3, FromUtf8(kRightBannerKey), profile);
        ++bannersLoaded_;
    }
    // The deadline is reset so that calls made outside a showing are not cut short by an old
    // deadline.
    showingDeadline_ = QDeadlineTimer(QDeadlineTimer::Forever);
    running_ = false;
}

bool BannerFlow::DownloadSettings(const QString& profile) {
    if (settingsBase_.isEmpty()) return false;
    // The temporary download file is created beside the settings file, so the directory must exist
    // first.
    QDir().mkpath(dataDir_);  // pictures are only downloaded after this
    // The address is built by plain string joining, so the base must end where the profile name
    // begins. For example, ".../dir/" becomes ".../dir/qvbn.rar". In StrictMode a malformed result
    // is invalid, and the download refuses it.
    const QUrl address(
        settingsBase_.toString(QUrl::FullyEncoded) + profile + FromUtf8(kRemoteSettingsSuffix),
        QUrl::StrictMode);
    const std::string profileText = profile.toStdString();
    // The download replaces the settings file only if IsBannerSettings accepts it for this
    // profile. Otherwise the earlier file stays in place.
    const auto settings = [&](const QByteArray& content) {
        return IsBannerSettings(std::string_view(content.constData(), std::size_t(content.size())),
                                profileText);
    };
    return DownloadFile(address, settingsFile(), limitsNow(), settings);
}

void BannerFlow::LoadBanner(LinkImage& image, const QString& key, const QString& profile) {
    const auto settings = ToPath(settingsFile());
    const std::string keyText = key.toStdString();
    // IniValue returns an empty string for a missing file, section or key.
    const std::string address =
        IniValue(settings, IniMode::kRead, PathSection(profile.toStdString()), keyText);
    const std::string link =
        IniValue(settings, IniMode::kRead, LinkSection(profile.toStdString()), keyText);

    // An empty or unsafe address gives no extension, for example one whose last dot is in the
    // host. Then no format is found and the cache file is just the key. ".PNG" gives format "png"
    // and the file "fname1.PNG".
    const std::string extension = CacheExtension(address);
    const std::string_view format = PictureFormatForExtension(extension);
    const QString localFile = QDir(dataDir_).filePath(key + QString::fromStdString(extension));

    // A download that is not a readable picture of its type must not replace the cached one.
    std::optional<QImage> picture;
    // The picture is decoded once inside the check and kept, so a download that passes is not read
    // back from disk.
    const auto readable = [&](const QByteArray& content) {
        picture = DecodePicture(content, format);
        return picture.has_value();
    };
    if (!DownloadFile(QUrl(QString::fromStdString(address)), localFile, limitsNow(), readable)) {
        // The check runs before the file is renamed into place, so a failed rename can leave a
        // decoded picture behind. It is cleared here so the fallback starts empty.
        picture.reset();
        if (QFileInfo(localFile).isFile()) picture = ReadPictureFile(localFile, format);
    }

    // Without a picture the banner stays empty: no stand-in that looks like a broken image.
    image.setUrl(picture ? QString::fromStdString(link) : QString());
    image.setPicture(picture.value_or(QImage()));
}

}  // namespace tarnvik
