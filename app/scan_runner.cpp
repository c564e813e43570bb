/*
 * Runs one market scan at a time on a std::jthread and hands its news to the interface thread
 * through a Mailbox that the worker and the runner share. The worker writes the file total, then
 * progress and found stocks, and last the outcome, into the mailbox under its mutex, with at most
 * one deliver call queued at a time. deliver drains the mailbox and emits listed, found,
 * progressed and finished in that order. start and cancel first join the running worker and drain
 * its mailbox synchronously, and a delivery for a mailbox that is no longer current_ is dropped.
 */
#include "app/scan_runner.h"

#include <mutex>
#include <optional>

namespace tarnvik {

// What the scan's thread has for the interface thread and not yet handed over.
struct ScanRunner::Mailbox {
    std::mutex mutex;
    bool posted = false;  // a delivery is waiting in the event queue
    std::optional<int> total;
    int done = 0;
    std::vector<ScannedStock> found;
    std::optional<ScanOutcome> outcome;
    // Kept by the interface thread alone.
    bool listedReported = false;
    // Starts at -1 so that a first report of 0 files done still differs from it and is emitted.
    int doneReported = -1;
    bool finishedReported = false;
};

ScanRunner::ScanRunner(QObject* parent) : QObject(parent) {}

ScanRunner::~ScanRunner() {
    // Before the object goes: the thread posts to it.
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

void ScanRunner::post(const std::shared_ptr<Mailbox>& box) {
    // Called with box->mutex held.
    if (box->posted) return;
    box->posted = true;
    QMetaObject::invokeMethod(
        this, [this, box] { deliver(box); }, Qt::QueuedConnection);
}

void ScanRunner::start(const QString& folder, const ScanSettings& settings) {
    cancel();
    auto box = std::make_shared<Mailbox>();
    current_ = box;
    worker_ =
        std::jthread([this, box, folder = folder.toStdString(), settings](std::stop_token stop) {
            ScanOutcome outcome;
            outcome.folder = folder;
            const DayFileListingResult listed = ListDayFiles(folder);
            if (!listed.ok()) {
                outcome.error = listed.error;
                const std::lock_guard lock(box->mutex);
                box->outcome = std::move(outcome);
                post(box);
                return;
            }
            outcome.total = static_cast<int>(listed.listing.entries.size());
            {
                const std::lock_guard lock(box->mutex);
                box->total = outcome.total;
                post(box);
            }
            ScanControl control;
            control.stop = stop;
            control.progress = [this, &box](int done, int) {
                const std::lock_guard lock(box->mutex);
                box->done = done;
                post(box);
            };
            const std::string& root = folder;
            outcome.counts = ScanDayFiles(
                listed.listing, settings,
                [&box, &root](const FileScan& scan) {
                    if (!scan.signal || !scan.signal->listed) return;
                    ScannedStock stock{QString::fromStdString(PathInFolder(root, scan.entry->path)),
                                       *scan.signal, SignalTextsOf(scan.entry->path, *scan.signal)};
                    const std::lock_guard lock(box->mutex);
                    box->found.push_back(std::move(stock));
                },
                control);
            // The outcome goes in only after every found stock, so the delivery that carries it
            // also carries the last stocks.
            const std::lock_guard lock(box->mutex);
            box->outcome = std::move(outcome);
            post(box);
        });
}

void ScanRunner::cancel() {
    if (!worker_.joinable()) return;
    worker_.request_stop();
    worker_.join();
    // Drains the joined worker's mailbox now, so finished is emitted before cancel returns. The
    // delivery still queued then finds finishedReported set and does nothing.
    deliver(current_);
}

void ScanRunner::deliver(const std::shared_ptr<Mailbox>& box) {
    if (box != current_ || box->finishedReported) return;
    std::optional<int> total;
    int done = 0;
    std::vector<ScannedStock> stocks;
    std::optional<ScanOutcome> outcome;
    {
        const std::lock_guard lock(box->mutex);
        box->posted = false;
        total = box->total;
        done = box->done;
        stocks.swap(box->found);
        outcome.swap(box->outcome);
    }
    // The thread has posted its last word; it is ending, if not gone.
    if (outcome && worker_.joinable()) worker_.join();
    if (total && !box->listedReported) {
        box->listedReported = true;
        emit listed(*total);
    }
    if (!stocks.empty()) emit found(stocks);
    if (total && done != box->doneReported) {
        box->doneReported = done;
        emit progressed(done, *total);
    }
    // The join above has made running() false by the time finished is emitted.
    if (outcome) {
        box->finishedReported = true;
        emit finished(*outcome);
    }
}

}  // namespace tarnvik
