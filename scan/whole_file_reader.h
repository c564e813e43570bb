#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tarnvik {

// Reads whole files with one large read each into a buffer it keeps from file to file, so a
// scan over thousands of files allocates only when a file is larger than all before it. Refuses
// what is not a regular file without opening it for long (a pipe never blocks it) and anything
// too large to be price data. One per thread.
class WholeFileReader {
  public:
    struct Read {
        std::string_view bytes;  // valid until the next read
        std::string error;       // one Chinese reason, as the price-data readers give theirs
        bool ok() const { return error.empty(); }
    };
    Read ReadFile(const std::filesystem::path& path);

  private:
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    char* Reserve(std::size_t size);
};

}  // namespace tarnvik
