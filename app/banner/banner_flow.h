#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QUrl>
#include <chrono>

#include "app/banner/banner_settings.h"
#include "app/banner/download.h"
#include "widgets/qt_text.h"

namespace tarnvik {

class LinkImage;

// All downloads of one showing together: the window stays hidden while they run, so a server that
// accepts and then stalls may cost this much once, not a full time-out per file.
inline constexpr std::chrono::milliseconds kShowingBudget{5000};

// The banner strip's start-up work: refresh the settings file from the settings base on every
// showing of the window, and fill the two banners from it once.
class BannerFlow {
  public:
    // `dataDir` holds the settings file and the cached pictures; an empty `settingsBase` means no
    // server, so nothing is downloaded and the banners come from the files already there.
    BannerFlow(QString dataDir, QUrl settingsBase, DownloadLimits limits = {},
               std::chrono::milliseconds showingBudget = kShowingBudget);

    // Every showing of the window.
    void formShow(LinkImage& img2, LinkImage& img3,
                  const QString& profile = FromUtf8(kProfileName));

    // Fetches settings base + profile + ".rar" into the settings file.
    bool DownloadSettings(const QString& profile);
    // Fills one banner from the settings under `key`, falling back to its cached picture and then
    // to no picture at all.
    void LoadBanner(LinkImage& image, const QString& key, const QString& profile);

    int BannersLoaded() const { return bannersLoaded_; }
    QString settingsFile() const;

  private:
    // The download limits, with the time-out cut to what is left of the showing's budget.
    DownloadLimits limitsNow() const;

    QString dataDir_;
    QUrl settingsBase_;
    DownloadLimits limits_;
    std::chrono::milliseconds showingBudget_;
    QDeadlineTimer showingDeadline_{QDeadlineTimer::Forever};
    int bannersLoaded_ = 0;
    bool running_ = false;  // the local event loops of the downloads could re-enter formShow
};

}  // namespace tarnvik
