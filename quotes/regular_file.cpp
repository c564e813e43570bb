#include "quotes/regular_file.h"

#include <algorithm>

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#endif

namespace tarnvik {
namespace {

constexpr const char* kNotOpened = "无法打开文件";
// Also what a file removed between listing and reading gives.
constexpr const char* kMissing = "文件不存在";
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

// Reads into `bytes` from `from` up to `end` or the end of the file; how far it got, or nullopt on
// a read error.
std::optional<std::size_t> Fill(int fd, char* bytes, std::size_t from, std::size_t end) {
    std::size_t got = from;
    while (got < end) {
        const ssize_t n = ::read(fd, bytes + got, end - got);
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

RegularFileReader::Read RegularFileReader::ReadFile(const std::string& path, std::size_t limit) {
    size_ = 0;
    // The path is UTF-8; on Windows only a wide path reaches a file whose name is Chinese.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // A missing file is reported in the status's type; the error code is set for it too.
    if (status.type() == std::filesystem::file_type::not_found) return {{}, kMissing};
    if (error || !std::filesystem::exists(status)) return {{}, kNotOpened};
    if (std::filesystem::is_directory(status)) return {{}, kFolder};
    if (!std::filesystem::is_regular_file(status)) return {{}, "这不是普通文件"};
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {{}, kNotOpened};
    char block[65536];
    while (stream.read(block, sizeof block) || stream.gcount() > 0) {
        const auto got = static_cast<std::size_t>(stream.gcount());
        if (size_ + got > limit) {
            size_ = 0;
            return {{}, kTooLarge};
        }
        if (buffer_.size() < size_ + got) buffer_.resize(std::max(buffer_.size() * 2, size_ + got));
        std::copy(block, block + got, buffer_.data() + size_);
        size_ += got;
    }
    if (stream.bad()) {
        size_ = 0;
        return {{}, kNotRead};
    }
    return {{buffer_.data(), size_}, {}};
}

#else

RegularFileReader::Read RegularFileReader::ReadFile(const std::string& path, std::size_t limit) {
    size_ = 0;
    // The type is looked at before opening, so a device is never opened at all ...
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {{}, errno == ENOENT ? kMissing : kNotOpened};
    if (const char* refusal = Refusal(info.st_mode)) return {{}, refusal};
    // ... and once more on what was opened, without blocking: the name may have been given to a
    // pipe in between, and opening a pipe for reading waits for a writer unless told not to.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return {{}, errno == ENOENT ? kMissing : kNotOpened};
    if (::fstat(fd.get(), &info) != 0) return {{}, kNotOpened};
    if (const char* refusal = Refusal(info.st_mode)) return {{}, refusal};
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit)
        return {{}, kTooLarge};
    // The size as it is now: a terminal appending to the file later is not waited for. A file
    // that claims no size (some system files) is read up to the limit.
    const bool sized = info.st_size > 0;
    std::size_t wanted =
        sized ? static_cast<std::size_t>(info.st_size) : std::min<std::size_t>(limit + 1, 65536);
    while (true) {
        if (buffer_.size() < wanted) buffer_.resize(wanted);
        const std::optional<std::size_t> got = Fill(fd.get(), buffer_.data(), size_, wanted);
        if (!got) {
            size_ = 0;
            return {{}, kNotRead};
        }
        size_ = *got;
        if (sized || size_ < wanted) break;
        if (size_ > limit) {
            size_ = 0;
            return {{}, kTooLarge};
        }
        wanted = std::min(wanted * 2, limit + 1);
    }
    return {{buffer_.data(), size_}, {}};
}

#endif

std::string RegularFileReader::TakeBytes() {
    buffer_.resize(size_);
    size_ = 0;
    return std::move(buffer_);
}

FileBytes ReadRegularFile(const std::string& path, std::size_t limit) {
    RegularFileReader reader;
    FileBytes result;
    result.error = reader.ReadFile(path, limit).error;
    result.bytes = reader.TakeBytes();
    return result;
}

}  // namespace tarnvik
