#include "scan/whole_file_reader.h"

#include <cerrno>
#include <cstdint>
#include <string_view>

#ifdef _WIN32
#include <fstream>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnvik {
namespace {

// As the price-data readers: forty years of day records take 300 KB; anything near this is no
// price file and would only exhaust memory.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

constexpr std::string_view kMissing = "文件不存在";
constexpr std::string_view kCannotOpen = "无法打开文件";
constexpr std::string_view kNotRegular = "不是普通文件";
constexpr std::string_view kTooLarge = "文件太大, 不像是行情数据";
constexpr std::string_view kCannotRead = "无法读取文件内容";

WholeFileReader::Read Failure(std::string_view reason) {
    return {{}, std::string(reason)};
}

}  // namespace

char* WholeFileReader::Reserve(std::size_t size) {
    if (size > capacity_) {
        buffer_ = std::make_unique_for_overwrite<char[]>(size);
        capacity_ = size;
    }
    return buffer_.get();
}

#ifdef _WIN32

// Windows has no pipes in the file system to block on; a wide path reaches Chinese names.
WholeFileReader::Read WholeFileReader::ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return Failure(kMissing);
    if (!std::filesystem::is_regular_file(status)) return Failure(kNotRegular);
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return Failure(kCannotOpen);
    if (size > kMaxFileBytes) return Failure(kTooLarge);
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return Failure(kCannotOpen);
    char* data = Reserve(static_cast<std::size_t>(size));
    stream.read(data, static_cast<std::streamsize>(size));
    if (stream.bad()) return Failure(kCannotRead);
    return {{data, static_cast<std::size_t>(stream.gcount())}, {}};
}

#else

WholeFileReader::Read WholeFileReader::ReadFile(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a pipe that has no writer must not wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Failure(errno == ENOENT ? kMissing : kCannotOpen);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Failure(kCannotOpen);
    if (!S_ISREG(info.st_mode)) return Failure(kNotRegular);
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) return Failure(kTooLarge);
    // The size when opened: a terminal still appending gives the records written so far.
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    char* data = Reserve(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, data + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failure(kCannotRead);
        if (got == 0) break;  // cut short since it was opened
        done += static_cast<std::size_t>(got);
    }
    return {{data, done}, {}};
}

#endif

}  // namespace tarnvik
