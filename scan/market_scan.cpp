#include "scan/market_scan.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "quotes/quotes_reader.h"
#include "quotes/regular_file.h"

namespace tarnvik {
namespace {

// Finished results a worker may run ahead of the next one due, per worker: enough that a slow
// file does not stall the others, few enough that results never pile up.
constexpr int kWindowPerWorker = 16;

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

FileScan ScanOneFile(const DayFileListing& listing, const DayFileEntry& entry,
                     const ScanSettings& settings, RegularFileReader& reader) {
    FileScan scan{&entry, {}, {}};
    if (!entry.problem.empty()) {
        scan.skipped = entry.problem;
        return scan;
    }
    try {
        // Each worker's reader keeps its buffer from file to file, so a scan allocates only for a
        // file larger than any before it.
        const RegularFileReader::Read read =
            reader.ReadFile(Utf8(FullPathOf(listing, entry)), kMaxQuotesFileBytes);
        if (!read.ok()) {
            scan.skipped = read.error;
            return scan;
        }
        // The name, not the bytes, says the price unit.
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

// Hands out the files to the workers and their results in listing order. A worker may claim a
// file only while its result has a place in the window, so results that finish early wait in
// bounded memory.
class ReorderWindow {
  public:
    ReorderWindow(int total, int size, std::stop_token stop)
        : slots_(static_cast<std::size_t>(size)), total_(total), stop_(std::move(stop)) {}

    // The next file to scan; none once every file is claimed or the scan stops, or, without
    // waiting, while the window is full.
    std::optional<int> Claim(bool wait) {
        std::unique_lock lock(mutex_);
        const auto claimable = [this] { return claimed_ >= total_ || claimed_ < WindowEnd(); };
        if (wait) space_.wait(lock, stop_, claimable);
        if (stop_.stop_requested() || claimed_ >= total_ || !claimable()) return std::nullopt;
        return claimed_++;
    }

    void Deliver(int index, FileScan scan) {
        bool awaited = false;
        {
            std::lock_guard lock(mutex_);
            SlotOf(index) = std::move(scan);
            awaited = index == handedOut_;
        }
        if (awaited) ready_.notify_one();
    }

    // The next result in listing order; none once all are handed out or the scan stops, or,
    // without waiting, while it is not finished yet.
    std::optional<FileScan> Take(bool wait) {
        std::optional<FileScan> next;
        {
            std::unique_lock lock(mutex_);
            if (handedOut_ >= total_) return std::nullopt;
            if (wait) ready_.wait(lock, stop_, [this] { return SlotOf(handedOut_).has_value(); });
            if (stop_.stop_requested() || !SlotOf(handedOut_)) return std::nullopt;
            next.swap(SlotOf(handedOut_));
            ++handedOut_;
        }
        space_.notify_all();
        return next;
    }

  private:
    int WindowEnd() const { return handedOut_ + static_cast<int>(slots_.size()); }
    std::optional<FileScan>& SlotOf(int index) {
        return slots_[static_cast<std::size_t>(index) % slots_.size()];
    }

    std::mutex mutex_;
    std::condition_variable_any ready_;  // the result next in order has come
    std::condition_variable_any space_;  // a place in the window is free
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

    // The helpers stop on the caller's request and whenever this function returns, however.
    std::stop_source halt;
    const std::stop_callback forward(control.stop, [&halt] { halt.request_stop(); });
    ReorderWindow window(total, std::max(1, workerCount) * kWindowPerWorker, halt.get_token());
    const auto scanClaimed = [&](int index, RegularFileReader& reader) {
        const DayFileEntry& entry = listing.entries[static_cast<std::size_t>(index)];
        window.Deliver(index, ScanOneFile(listing, entry, settings, reader));
    };
    std::vector<std::jthread> helpers;
    const struct HaltOnExit {
        std::stop_source& halt;
        ~HaltOnExit() { halt.request_stop(); }
    } haltOnExit{halt};  // destroyed before the helpers are joined
    for (int w = 1; w < workerCount; ++w)
        helpers.emplace_back([&] {
            RegularFileReader reader;
            while (const std::optional<int> index = window.Claim(true))
                scanClaimed(*index, reader);
        });

    // The calling thread is a worker too (as many threads as cores, none waiting on the others
    // to be scheduled); between its files it hands out the results that are due.
    const auto handOut = [&](FileScan scan) {
        Count(scan, counts);
        if (onFile) onFile(scan);
        if (control.progress) control.progress(counts.files, total);
    };
    RegularFileReader reader;
    while (!halt.stop_requested()) {
        while (std::optional<FileScan> scan = window.Take(false))
            handOut(std::move(*scan));
        if (const std::optional<int> index = window.Claim(false)) {
            scanClaimed(*index, reader);
        } else if (std::optional<FileScan> scan = window.Take(true)) {
            handOut(std::move(*scan));
        } else {
            break;  // all handed out, or stopped
        }
    }
    counts.stopped = counts.files < total;
    return counts;
}

}  // namespace tarnvik
