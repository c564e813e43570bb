#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "scan/day_file_listing.h"
#include "scan/stock_signal.h"

namespace tarnvik {

// What one file of the listing gave.
struct FileScan {
    const DayFileEntry* entry = nullptr;  // in the listing scanned
    std::optional<StockSignal> signal;    // none with fewer than two pivots
    std::string skipped;  // why the file was skipped (the reader refused it); empty if read
};

// Files, listed stocks and skipped files of a scan, the first skipped one in listing order.
struct ScanCounts {
    int files = 0;  // scanned, skipped ones included
    int listed = 0;
    int skipped = 0;
    std::string firstSkippedPath;  // relative, as in the listing
    std::string firstSkippedReason;
    bool stopped = false;  // a stop request ended the scan before its last file
};

// For a caller that runs the scan off its interface thread.
struct ScanControl {
    // Files done of the total, after each file, on the calling thread.
    std::function<void(int done, int total)> progress;
    std::stop_token stop;  // a stop request ends the scan after the files in hand
    unsigned workers = 0;  // threads reading files; 0 for one per hardware thread
};

// Scans the listing's files in parallel and hands every file's result to `onFile` on the
// calling thread, in listing order, whatever order the workers finish in. Memory stays flat:
// each worker holds one file at a time in a buffer it reuses, and finished results wait for
// their turn in a window of bounded size.
ScanCounts ScanDayFiles(const DayFileListing& listing, const ScanSettings& settings,
                        const std::function<void(const FileScan&)>& onFile,
                        const ScanControl& control = {});

}  // namespace tarnvik
