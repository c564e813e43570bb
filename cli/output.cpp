/*
 * Write helpers for standard output and error. WriteAndFlush writes once and returns any failure
 * as text; StreamSink throws OutputLost instead. Each write path clears errno first, so the reason
 * reported belongs to this call.
 */
#include "cli/output.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tarnvik::cli {
namespace {

// errno is read before any other call can change it. Zero means the C library gave no cause.
std::string LostReason() {
    const int error = errno;
    return error != 0 ? std::strerror(error) : "write error";
}

}  // namespace

std::string WriteAndFlush(std::FILE* stream, std::string_view bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // Buffered bytes only meet the disk or the pipe here, so a full disk shows up at the flush.
    const bool flushed = written && std::fflush(stream) == 0;
    // ferror's flag is sticky, so a failure from an earlier write on the same stream also counts
    // as lost output.
    if (flushed && !std::ferror(stream)) return {};
    return LostReason();
}

bool IsTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) != 0;
#endif
}

// Counts by byte: ASCII 1, UTF-8 lead bytes 2, continuation bytes 0. "31 元宵节" gives 3 + 3 × 2 = 9.
std::size_t TerminalColumns(std::string_view text) {
    std::size_t columns = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            ++columns;
        else if (byte >= 0xC0)
            columns += 2;  // a lead byte; continuation bytes add nothing
    }
    return columns;
}

std::string LostOutputMessage(std::string_view reason) {
    return "tarnvik-cli: cannot write the output: " + std::string(reason) + "\n";
}

// Only fwrite's count is checked here. Bytes still held in the buffer can fail later, in Finish.
void StreamSink::Write(std::string_view bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size())
        throw OutputLost(LostReason());
}

// The flush pushes out what Write left buffered; ferror also catches earlier failures.
void StreamSink::Finish() {
    errno = 0;
    if (std::fflush(stream_) != 0 || std::ferror(stream_)) throw OutputLost(LostReason());
}

}  // namespace tarnvik::cli
