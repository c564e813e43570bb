#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "scan/market_scan.h"
#include "scan/signal_texts.h"

namespace tarnvik {

// A listed stock of a scan: its file to open, its signal and the figures the companion prints.
struct ScannedStock {
    QString file;  // the folder as given, then the relative path
    StockSignal signal;
    SignalTexts texts;
};

// How a scan ended.
struct ScanOutcome {
    std::string folder;
    std::string error;  // the folder could not be listed: why (nothing was scanned)
    int total = 0;      // day files listed
    ScanCounts counts;
};

// Runs the market scan of one folder on a thread of its own, so the window stays live, and
// reports on the interface thread: the number of files once listed, the progress, the listed
// stocks in listing order and the end. At most one report waits in the event queue, however
// fast the files go by.
class ScanRunner : public QObject {
    Q_OBJECT
  public:
    explicit ScanRunner(QObject* parent = nullptr);
    // Stops a scan in progress and waits for its threads.
    ~ScanRunner() override;

    // Starts a scan; a scan in progress is cancelled first.
    void start(const QString& folder, const ScanSettings& settings);
    // Stops the scan after the files in hand and waits for it: `finished` (with counts.stopped)
    // has been emitted when this returns. Nothing happens without a scan.
    void cancel();
    bool running() const { return worker_.joinable(); }

  signals:
    void listed(int total);
    void progressed(int done, int total);
    void found(const std::vector<ScannedStock>& stocks);
    void finished(const ScanOutcome& outcome);

  private:
    struct Mailbox;
    void post(const std::shared_ptr<Mailbox>& box);
    void deliver(const std::shared_ptr<Mailbox>& box);

    std::shared_ptr<Mailbox> current_;
    std::jthread worker_;
};

}  // namespace tarnvik
