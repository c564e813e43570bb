// Reading price data never blocks and never reads what is not a regular file (POSIX: pipes,
// devices and sockets live in the file system there).
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "../support/scratch_dir.h"
#include "quotes/quotes_reader.h"
#include "quotes/regular_file.h"

namespace tarnvik {
namespace {

constexpr const char* kCsv = "Date,Open,High,Low,Close\n2024-01-02,10,11,9,10\n";

// A fresh folder of the test's own, removed with everything in it.
class Folder {
  public:
    explicit Folder(const std::string& name)
        : path_(std::filesystem::path(tarnvik::test::ScratchDir()) / ("regular_file_" + name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A listening Unix socket bound to `path`; its descriptor.
int BindSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return -1;
    return fd;
}

TEST(RegularFile, AnythingElseIsRefusedAtOnce) {
    const Folder folder("kinds");
    ASSERT_EQ(mkfifo((folder / "f.csv").c_str(), 0600), 0);
    ASSERT_EQ(symlink((folder / "f.csv").c_str(), (folder / "link.day").c_str()), 0);
    const int socketFd = BindSocket(folder / "s.csv");
    ASSERT_GE(socketFd, 0);
    WriteFile(folder / "a.csv", kCsv);
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {folder / "f.csv", "这是一个管道, 不是普通文件"},
        {folder / "link.day", "这是一个管道, 不是普通文件"},
        {"/dev/zero", "这是一个设备, 不是普通文件"},
        {"/dev/tty", "这是一个设备, 不是普通文件"},
        {folder / "s.csv", "这是一个套接字, 不是普通文件"},
        {folder / "", "这是一个文件夹, 不是文件"},
        {folder / "missing.csv", "文件不存在"},
        {folder / "a.csv", ""},
    };
    for (const auto& c : cases) {
        if (c.path == "/dev/tty" && access("/dev/tty", F_OK) != 0) continue;
        const QuotesReadResult result = ReadQuotesFile(c.path);
        EXPECT_EQ(result.error, c.error) << c.path;
    }
    close(socketFd);
}

TEST(RegularFile, SizeLimitAndFilesThatClaimNoSize) {
    const Folder folder("size");
    WriteFile(folder / "a.csv", kCsv);
    EXPECT_EQ(ReadRegularFile(folder / "a.csv", 10).error, "文件太大, 不像是行情数据");
    EXPECT_EQ(ReadRegularFile(folder / "a.csv", 1000).bytes, kCsv);
    // The kernel's files report a size of 0 and are read to their end all the same.
    const FileBytes status = ReadRegularFile("/proc/self/status", 1 << 20);
    EXPECT_EQ(status.error, "");
    EXPECT_NE(status.bytes.find("VmPeak"), std::string::npos);
    EXPECT_EQ(ReadRegularFile("/proc/self/status", 16).error, "文件太大, 不像是行情数据");
}

// The name is switched between a price file and a pipe as fast as it goes while it is read: a
// reader that looked at the name and then opened what had become a pipe would wait for a writer
// for ever. Every read must end, with the bars or the refusal.
TEST(RegularFile, ANameTurningIntoAPipeNeverBlocks) {
    const Folder folder("race");
    WriteFile(folder / "file", kCsv);
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    const std::string target = folder / "quotes.csv";
    ASSERT_EQ(link((folder / "file").c_str(), target.c_str()), 0);
    std::atomic<bool> stop = false;
    std::thread switcher([&] {
        const std::string staged = folder / "staged";
        for (bool pipe = true; !stop; pipe = !pipe) {
            unlink(staged.c_str());
            if (link((folder / (pipe ? "pipe" : "file")).c_str(), staged.c_str()) == 0)
                rename(staged.c_str(), target.c_str());
        }
    });
    int bars = 0, refused = 0;
    for (int k = 0; k < 20000; ++k) {
        const QuotesReadResult result = ReadQuotesFile(target);
        if (result.ok())
            ++bars;
        else if (result.error == "这是一个管道, 不是普通文件")
            ++refused;
        else
            ADD_FAILURE() << result.error;
    }
    stop = true;
    switcher.join();
    EXPECT_GT(bars, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace tarnvik
