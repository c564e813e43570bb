/*
 * Reads or writes one value of an INI file on disk. Written values pass through Utf8ToGbk and then
 * ScrambleText. Read values pass back through UnscrambleText and then GbkToUtf8, so callers work
 * in UTF-8 while the file holds the converted form. A write reads the whole file, edits it with
 * IniWrite and replaces the file through a temporary copy.
 */
#include "app/banner/ini_value.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/banner/ini_text.h"
#include "app/banner/scramble.h"
#include "platform/gbk.h"

namespace tarnvik {
namespace {

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file gives empty text. A read then returns empty, and a write
    // creates a file holding only the new section.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written beside the file and renamed over it, so a failed write never leaves half a file.
void ReplaceFile(const std::filesystem::path& file, const std::string& content) {
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + file.string());
        }
    }
    // This std::filesystem::rename takes no error code, so a failure throws.
    std::filesystem::rename(temporary, file);
}

}  // namespace

std::string IniValue(const std::filesystem::path& file, IniMode mode, std::string_view section,
                     std::string_view key, std::string_view value) {
    if (mode == IniMode::kWrite) {
        const auto text = IniWrite(ReadWholeFile(file), section, key,
                                   ScrambleText(Utf8ToGbk(value), kScrambleStartKey));
        ReplaceFile(file, text);
        return {};
    }
    const auto stored = IniRead(ReadWholeFile(file), section, key);
    return GbkToUtf8(UnscrambleText(stored, kScrambleStartKey));
}

}  // namespace tarnvik
