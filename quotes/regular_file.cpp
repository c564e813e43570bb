#include "quotes/regular_file.h"

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#endif

namespace tarnvik {
namespace {

constexpr const char* kNotOpened = "无法打开文件";
constexpr const char* kFolder = "这是一个文件夹, 不是文件";
constexpr const char* kTooLarge = "文件太大, 不像是行情数据";
constexpr const char* kNotRead = "无法读取文件内容";

#ifndef _WIN32

// Why a file of this type cannot be read; nullptr for a regular file.
const char* Refusal(mode_t mode) {
    if (S_ISREG(mode)) return nullptr;
    if (S_ISDIR(mode)) return kFolder;
    if (S_ISFIFO(mode)) return "这是一个管道, 不是普通文件";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "这是一个设备, 不是普通文件";
    if (S_ISSOCK(mode)) return "这是一个套接字, 不是普通文件";
    return "这不是普通文件";
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Reads into `bytes` from `from` on until it is full or the file ends; how far it got, or
// nullopt on a read error.
std::optional<std::size_t> Fill(int fd, std::string& bytes, std::size_t from) {
    std::size_t got = from;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

#endif

}  // namespace

#ifdef _WIN32

FileBytes ReadRegularFile(const std::string& path, std::size_t limit) {
    FileBytes result;
    // The path is UTF-8; on Windows only a wide path reaches a file whose name is Chinese.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) {
        result.error = kNotOpened;
        return result;
    }
    if (std::filesystem::is_directory(status)) {
        result.error = kFolder;
        return result;
    }
    if (!std::filesystem::is_regular_file(status)) {
        result.error = "这不是普通文件";
        return result;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        result.error = kNotOpened;
        return result;
    }
    char buffer[65536];
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        result.bytes.append(buffer, static_cast<std::size_t>(stream.gcount()));
        if (result.bytes.size() > limit) {
            result.bytes = {};
            result.error = kTooLarge;
            return result;
        }
    }
    if (stream.bad()) {
        result.bytes = {};
        result.error = kNotRead;
    }
    return result;
}

#else

FileBytes ReadRegularFile(const std::string& path, std::size_t limit) {
    FileBytes result;
    // The type is looked at before opening, so a device is never opened at all ...
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        result.error = kNotOpened;
        return result;
    }
    if (const char* refusal = Refusal(info.st_mode)) {
        result.error = refusal;
        return result;
    }
    // ... and once more on what was opened, without blocking: the name may have been given to a
    // pipe in between, and opening a pipe for reading waits for a writer unless told not to.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        result.error = kNotOpened;
        return result;
    }
    if (const char* refusal = Refusal(info.st_mode)) {
        result.error = refusal;
        return result;
    }
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit) {
        result.error = kTooLarge;
        return result;
    }
    // The size as it is now: a terminal appending to the file later is not waited for. A file
    // that claims no size (some system files) is read up to the limit.
    const bool sized = info.st_size > 0;
    std::string& bytes = result.bytes;
    bytes.resize(sized ? static_cast<std::size_t>(info.st_size)
                       : std::min<std::size_t>(limit + 1, 65536));
    std::size_t got = 0;
    while (true) {
        const std::optional<std::size_t> filled = Fill(fd.get(), bytes, got);
        if (!filled) {
            result.bytes = {};
            result.error = kNotRead;
            return result;
        }
        got = *filled;
        if (sized || got < bytes.size()) break;
        if (bytes.size() > limit) {
            result.bytes = {};
            result.error = kTooLarge;
            return result;
        }
        bytes.resize(std::min(bytes.size() * 2, limit + 1));
    }
    bytes.resize(got);
    return result;
}

#endif

}  // namespace tarnvik
