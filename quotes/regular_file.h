#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnvik {

// What reading a file gave: its bytes, or one Chinese line saying why there are none.
struct FileBytes {
    std::string bytes;
    std::string error;  // empty on success
};

// Reads whole regular files of at most `limit` bytes. Anything else - a folder, a pipe, a
// device, a socket - is refused at once without reading: a pipe or a device could block the
// caller for ever. The reader keeps its buffer from file to file, so reading thousands of files
// allocates only for a file larger than all before it. Paths are UTF-8. One per thread.
class RegularFileReader {
  public:
    struct Read {
        std::string_view bytes;  // valid until the next read
        std::string error;       // empty on success
        bool ok() const { return error.empty(); }
    };
    Read ReadFile(const std::string& path, std::size_t limit);
    // The last file's bytes, handed over; the reader starts afresh.
    std::string TakeBytes();

  private:
    std::string buffer_;  // its size only grows; the file's bytes are its first size_
    std::size_t size_ = 0;
};

// One file read by a reader of its own.
FileBytes ReadRegularFile(const std::string& path, std::size_t limit);

}  // namespace tarnvik
