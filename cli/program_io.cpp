/*
 * Prepares arguments and standard streams for each platform. On Windows the arguments are read
 * again from the wide command line and converted to UTF-8, and stdout and stderr are switched to
 * binary mode. Elsewhere argv is copied as it is and the streams are left alone.
 */
#include "cli/program_io.h"

#ifdef _WIN32
// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#endif

namespace tarnvik::cli {

#ifdef _WIN32

namespace {

// Passing -1 makes the size include the terminating NUL. A size of 1 or less (empty text or a
// failed call) yields empty text.
std::string Utf8(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();  // the terminating NUL
    return text;
}

}  // namespace

// argc and argv are not used here. Entry 0, the program name, is skipped. If CommandLineToArgvW
// fails, the pointer is null and the list is empty.
std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(Utf8(wide.get()[i]));
    return arguments;
}

void WriteStandardStreamsUnchanged() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

#else

// argv + 1 skips the program name.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void WriteStandardStreamsUnchanged() {}

#endif

}  // namespace tarnvik::cli
