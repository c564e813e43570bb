#pragma once

#include <cstddef>
#include <string>

namespace tarnvik {

// What reading a file gave: its bytes, or one Chinese line saying why there are none.
struct FileBytes {
    std::string bytes;
    std::string error;  // empty on success
};

// The bytes of a regular file, of at most `limit` bytes. Anything else - a folder, a pipe, a
// device, a socket - is refused at once without reading: a pipe or a device could block the
// caller for ever. The path is UTF-8.
FileBytes ReadRegularFile(const std::string& path, std::size_t limit);

}  // namespace tarnvik
