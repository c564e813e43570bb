#pragma once

#include <string>
#include <vector>

namespace tarnvik::cli {

// The program's arguments (without its name) as UTF-8, whatever the system's code page: Windows
// hands main() its arguments in the ANSI code page, which cannot hold every Chinese text.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard output and error take the companion's bytes unchanged: on Windows the C library
// would turn every LF into CR LF, and --crlf would give CR CR LF.
void WriteStandardStreamsUnchanged();

}  // namespace tarnvik::cli
