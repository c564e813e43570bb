#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "series/ex_rights_event.h"

namespace tarnvik {

struct EventsReadResult {
    std::vector<ExRightsEvent> events;  // in the file's order
    std::string error;  // one Chinese line, naming the line at fault where one is; empty on success
    bool ok() const { return error.empty(); }
};

// An ex-rights events file: CSV, tab- or semicolon-separated text (space-separated too, where
// no cell is empty), UTF-8 or GBK. Its first non-blank line is the header, naming at least
// 日期, 派息, 送股, 配股 and 配股价 (or date, cash, bonus, rights, rights_price) in any order;
// other columns are ignored, a 转增 column is added to 送股. Every further non-blank line is one
// event: its date as the price readers take it (2024-01-02, 2024/1/2, 20240102), the amounts
// per 10 shares, an empty cell 0. A row that cannot be read is an error naming its line: an
// event is never silently dropped. A file with a header and no events has none.
EventsReadResult ReadExRightsEvents(std::string_view bytes);

// Reads a file from disk with ReadExRightsEvents; a file that is no regular file, cannot be
// opened or is too large to be an events file is an error too.
EventsReadResult ReadExRightsEventsFile(const std::string& path);

// The one-line message for an events file the series cannot take (a read error or an event
// that does not fit the bars): "除权数据 NAME: ERROR".
std::string EventsFileMessage(std::string_view fileName, std::string_view error);

}  // namespace tarnvik
