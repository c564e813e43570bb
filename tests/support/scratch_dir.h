#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace tarnvik::test {

// This process's own folder for the files a test writes, ending in a separator, removed when
// the process ends. ctest runs every test case as a process of its own, several at once: files
// of fixed names in one shared folder would be rewritten by one case while another reads them.
inline const std::string& ScratchDir() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
#ifdef _WIN32
            const int process = _getpid();
#else
            const int process = static_cast<int>(::getpid());
#endif
            path = std::filesystem::path(::testing::TempDir()) /
                   ("tarnvik-test-" + std::to_string(process));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    static const std::string text = folder.path.string() + "/";
    return text;
}

}  // namespace tarnvik::test
