#include "cli/output.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tarnvik::cli {

std::string WriteAndFlush(std::FILE* stream, std::string_view bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // Buffered bytes only meet the disk or the pipe here, so a full disk shows up at the flush.
    const bool flushed = written && std::fflush(stream) == 0;
    if (flushed && !std::ferror(stream)) return {};
    const int error = errno;
    return error != 0 ? std::strerror(error) : "write error";
}

bool IsTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) != 0;
#endif
}

std::string LostOutputMessage(std::string_view reason) {
    return "tarnvik-cli: cannot write the output: " + std::string(reason) + "\n";
}

}  // namespace tarnvik::cli
