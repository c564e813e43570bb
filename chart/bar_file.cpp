/*
 * Opens price-data files for the chart by handing bytes or a path to the quotes reader and turning
 * its result into a series or a message.
 */
#include "chart/bar_file.h"

#include "quotes/quotes_reader.h"

namespace tarnvik {
namespace {

BarFileResult FromQuotes(QuotesReadResult read, std::string_view fileName) {
    // On failure the series is empty and the message names the file; on success the error text is
    // empty.
    if (!read.ok()) return {std::nullopt, QuotesFileMessage(fileName, read.error)};
    return {std::move(read.series), {}};
}

}  // namespace

BarFileResult ReadBarBytes(std::string_view bytes, std::string_view fileName) {
    return FromQuotes(ReadQuotes(bytes, fileName), fileName);
}

BarFileResult ReadBarFile(const std::string& path) {
    return FromQuotes(ReadQuotesFile(path), path);
}

}  // namespace tarnvik
