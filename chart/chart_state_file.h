#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/drawing_tools.h"
#include "series/adjusted_prices.h"
#include "series/periods.h"

namespace tarnvik {

// What the chart keeps per security between sessions: its drawings, and the period, adjustment
// and events file chosen for it.
struct ChartState {
    std::optional<Period> period;
    std::optional<Adjustment> adjustment;
    std::string eventsFile;  // UTF-8 path, empty for none
    std::vector<ChartDrawing> drawings;
    friend bool operator==(const ChartState&, const ChartState&) = default;
};

// The name a price-data file is kept under: the market and code where its stem is a market and
// a six-digit code ("SH#600000.day" -> "sh600000"), so that the day files of two terminals share
// their drawings; otherwise the file's absolute path as the caller gives it.
std::string SecurityKey(std::string_view absolutePath);

// The file in `folder` that keeps a security's state: "sh600000.chart", or for a path
// "file-<hash>.chart" (the path itself is written inside and checked on reading).
std::string ChartStatePath(const std::string& folder, const std::string& key);

inline constexpr int kChartStateVersion = 1;

struct ChartStateLoad {
    ChartState state;
    bool found = false;  // a file for the security was there
    // A file written by a later version: what this one understood is in `state`, and the file
    // must not be written over (SaveChartState refuses too).
    bool readOnly = false;
    // For the user: a damaged file set aside, a later version's file, a file that could not be
    // read. Empty when all went well.
    std::string message;
};

// Reads a security's state. A damaged file (a line this version should understand and does
// not) keeps what could be read and is renamed beside itself to
// "<name>.damaged-YYYYMMDD-HHMMSS", so the next save starts afresh and nothing is lost; the
// message says where it went. Nothing here stops the chart from opening.
ChartStateLoad LoadChartState(const std::string& folder, const std::string& key);

// Writes a security's state as a small text file, atomically: a temporary file beside it,
// flushed and closed, then renamed over the old one. Creates the folder. Refuses to write over
// a later version's file. Returns the failure's message, empty on success.
std::string SaveChartState(const std::string& folder, const std::string& key,
                           const ChartState& state);

// The file's text and its reading, without the file system.
std::string ChartStateText(const std::string& key, const ChartState& state);
struct ChartStateParse {
    ChartState state;
    std::string key;
    int version = 0;
    int badLine = 0;  // the first line not understood (1-based); 0 when none
};
ChartStateParse ParseChartState(std::string_view text);

}  // namespace tarnvik
