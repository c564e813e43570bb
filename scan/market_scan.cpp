#include "scan/market_scan.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "quotes/price_unit.h"
#include "quotes/quotes_reader.h"
#include "scan/clean_day_file.h"
#include "scan/whole_file_reader.h"

namespace tarnvik {
namespace {

// Finished results a worker may run ahead of the next one due, per worker: enough that a slow
// file does not stall the others, few enough that results never pile up.
constexpr int kWindowPerWorker = 16;

std::filesystem::path PathOfUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// What a worker keeps from file to file, so that a scan allocates only for a file larger than
// any before it.
struct WorkerBuffers {
    WholeFileReader reader;
    std::vector<DailyBar> bars;
};

FileScan ScanOneFile(const DayFileListing& listing, const DayFileEntry& entry,
                     const ScanSettings& settings, WorkerBuffers& buffers) {
    FileScan scan{&entry, {}, {}};
    if (!entry.problem.empty()) {
        scan.skipped = entry.problem;
        return scan;
    }
    try {
        const WholeFileReader::Read read =
            buffers.reader.ReadFile(listing.folder / PathOfUtf8(entry.path));
        if (!read.ok()) {
            scan.skipped = read.error;
            return scan;
        }
        // The name, not the bytes, says the price unit.
        if (DetectQuotesFormat(read.bytes, entry.path) == QuotesFormat::DayFile &&
            DecodeCleanDayFile(read.bytes, PriceUnitOfFileName(entry.path), buffers.bars)) {
            scan.signal = FindStockSignal(buffers.bars, settings);
            return scan;
        }
        const QuotesReadResult quotes = ReadQuotes(read.bytes, entry.path);
        if (!quotes.ok()) {
            scan.skipped = quotes.error;
            return scan;
        }
        scan.signal = FindStockSignal(quotes.series.bars, settings);
    } catch (const std::exception& error) {
        // One file that exhausts memory is skipped and named, not the end of the scan.
        scan.skipped = error.what();
    }
    return scan;
}

// Hands out the files to the workers and their results to the caller in listing order. A
// worker may claim a file only while its result has a place in the window, so results that
// finish early wait in bounded memory.
class ReorderWindow {
  public:
    ReorderWindow(int total, int size, std::stop_token stop)
        : slots_(static_cast<std::size_t>(size)), total_(total), stop_(std::move(stop)) {}

    // The next file for a worker; none once every file is claimed or the scan stops.
    std::optional<int> Claim() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, stop_, [this] { return claimed_ >= total_ || claimed_ < WindowEnd(); });
        if (stop_.stop_requested() || claimed_ >= total_) return std::nullopt;
        return claimed_++;
    }

    void Deliver(int index, FileScan scan) {
        {
            std::lock_guard lock(mutex_);
            SlotOf(index) = std::move(scan);
        }
        changed_.notify_all();
    }

    // The next result in listing order; none once all are handed out or the scan stops.
    std::optional<FileScan> Next() {
        std::optional<FileScan> next;
        {
            std::unique_lock lock(mutex_);
            if (handedOut_ >= total_) return std::nullopt;
            changed_.wait(lock, stop_, [this] { return SlotOf(handedOut_).has_value(); });
            if (stop_.stop_requested()) return std::nullopt;
            next.swap(SlotOf(handedOut_));
            ++handedOut_;
        }
        changed_.notify_all();  // a place in the window is free
        return next;
    }

  private:
    int WindowEnd() const { return handedOut_ + static_cast<int>(slots_.size()); }
    std::optional<FileScan>& SlotOf(int index) {
        return slots_[static_cast<std::size_t>(index) % slots_.size()];
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<std::optional<FileScan>> slots_;
    const int total_;
    int claimed_ = 0;
    int handedOut_ = 0;
    std::stop_token stop_;
};

void Count(const FileScan& scan, ScanCounts& counts) {
    ++counts.files;
    if (!scan.skipped.empty()) {
        if (counts.skipped++ == 0) {
            counts.firstSkippedPath = scan.entry->path;
            counts.firstSkippedReason = scan.skipped;
        }
    } else if (scan.signal && scan.signal->listed) {
        ++counts.listed;
    }
}

}  // namespace

ScanCounts ScanDayFiles(const DayFileListing& listing, const ScanSettings& settings,
                        const std::function<void(const FileScan&)>& onFile,
                        const ScanControl& control) {
    ScanCounts counts;
    const int total = static_cast<int>(listing.entries.size());
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const int workerCount =
        std::min(total, static_cast<int>(control.workers != 0 ? control.workers : hardware));

    // The workers stop on the caller's request and whenever this function returns, however.
    std::stop_source halt;
    const std::stop_callback forward(control.stop, [&halt] { halt.request_stop(); });
    ReorderWindow window(total, std::max(1, workerCount) * kWindowPerWorker, halt.get_token());
    std::vector<std::jthread> workers;
    const struct HaltOnExit {
        std::stop_source& halt;
        ~HaltOnExit() { halt.request_stop(); }
    } haltOnExit{halt};  // destroyed before the workers are joined
    for (int w = 0; w < workerCount; ++w)
        workers.emplace_back([&] {
            WorkerBuffers buffers;
            while (const std::optional<int> index = window.Claim()) {
                const DayFileEntry& entry = listing.entries[static_cast<std::size_t>(*index)];
                window.Deliver(*index, ScanOneFile(listing, entry, settings, buffers));
            }
        });

    while (std::optional<FileScan> scan = window.Next()) {
        Count(*scan, counts);
        if (onFile) onFile(*scan);
        if (control.progress) control.progress(counts.files, total);
    }
    counts.stopped = counts.files < total;
    return counts;
}

}  // namespace tarnvik
