/*
 * Lists every file whose name ends in ".day" under a folder, at any depth, using a stack of
 * pending subfolders instead of recursion. ListDayFiles checks the root, lists it with ListFolder,
 * then pops relative subfolder paths one at a time; each ListFolder call appends day files and
 * pushes the subfolders it finds. Paths travel as UTF-8 strings with '/' between folders and
 * become filesystem paths through char8_t strings. Entries are sorted by byte order at the end,
 * and FullPathOf and PathInFolder rebuild full paths from a listing.
 */
#include "scan/day_file_listing.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace tarnvik {
namespace {

constexpr std::string_view kMissingFolder = "文件夹不存在";
constexpr std::string_view kNotAFolder = "这是一个文件, 不是文件夹";
constexpr std::string_view kUnreadableFolder = "无法打开文件夹";

// Compares the last four characters with ".day", raising only the name's ASCII capitals by 32, so
// "X.DAY" matches; a name shorter than the suffix fails before the pointer arithmetic.
bool EndsWithDay(std::string_view name) {
    constexpr std::string_view kSuffix = ".day";
    if (name.size() < kSuffix.size()) return false;
    return std::equal(kSuffix.begin(), kSuffix.end(), name.end() - kSuffix.size(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b + 32 : b); });
}

// Copying the bytes as char8_t makes the path read them as UTF-8 whatever the native narrow
// encoding is.
std::filesystem::path PathOfUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

// At the root the relative part is empty, so "sh" stays "sh" rather than "/sh"; below it "sh" and
// "lday" give "sh/lday".
std::string Joined(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Lists one folder: its day files into `entries`, its subfolders (not links to them) into
// `folders`. False when the folder cannot be read, or stops reading halfway.
bool ListFolder(const std::filesystem::path& root, const std::string& relative,
                std::vector<DayFileEntry>& entries, std::vector<std::string>& folders) {
    std::error_code error;
    std::filesystem::directory_iterator it(relative.empty() ? root : root / PathOfUtf8(relative),
                                           error);
    // Reading stops at the first error from opening or advancing. Entries already appended for
    // this folder stay, but the call still reports failure.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::directory_entry& entry = *it;
        const std::string name = Utf8Of(entry.path().filename());
        std::error_code typeError;
        // A failed type query does not end the listing. The entry is then not taken as a folder
        // and is judged by its name. Links to folders are never pushed, so the walk cannot loop.
        const bool folder = !entry.is_symlink(typeError) && entry.is_directory(typeError);
        if (folder)
            folders.push_back(Joined(relative, name));
        else if (EndsWithDay(name))
            entries.push_back({Joined(relative, name), {}});
    }
    return !error;
}

}  // namespace

DayFileListingResult ListDayFiles(const std::string& folder) {
    DayFileListingResult result;
    const std::filesystem::path root = PathOfUtf8(folder);
    std::error_code error;
    // status follows links, so a root that is a link to a folder passes the checks below.
    const std::filesystem::file_status status = std::filesystem::status(root, error);
    if (!std::filesystem::exists(status)) {
        // An error other than "no such file", such as a denied permission, gives the unreadable
        // reason; a plain missing path gives the missing one.
        result.error = error && error != std::errc::no_such_file_or_directory ? kUnreadableFolder
                                                                              : kMissingFolder;
        return result;
    }
    if (!std::filesystem::is_directory(status)) {
        result.error = kNotAFolder;
        return result;
    }
    std::vector<DayFileEntry>& entries = result.listing.entries;
    std::vector<std::string> folders;
    // Unlike a subfolder, a root that cannot be read fails the whole result.
    if (!ListFolder(root, {}, entries, folders)) {
        result.error = kUnreadableFolder;
        return result;
    }
    // A subfolder that cannot be read is skipped and counted like a file that cannot be.
    while (!folders.empty()) {
        // The visiting order of the stack does not matter, because the final sort fixes the order.
        const std::string next = std::move(folders.back());
        folders.pop_back();
        if (!ListFolder(root, next, entries, folders))
            entries.push_back({next, std::string(kUnreadableFolder)});
    }
    // Plain std::string comparison orders by bytes, independent of directory order.
    // Unreadable-folder entries sort among the files by their own paths.
    std::sort(entries.begin(), entries.end(),
              [](const DayFileEntry& a, const DayFileEntry& b) { return a.path < b.path; });
    // Set only on success; every early return leaves the listing's folder empty.
    result.listing.folder = root;
    return result;
}

std::filesystem::path FullPathOf(const DayFileListing& listing, const DayFileEntry& entry) {
    return listing.folder / PathOfUtf8(entry.path);
}

// For example, "D:\data\" gives "D:\data\sh/a.day", while "data" gives "data/sh/a.day". An empty
// folder returns the relative path unchanged.
std::string PathInFolder(const std::string& folder, const std::string& relativePath) {
    if (folder.empty()) return relativePath;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + relativePath : folder + "/" + relativePath;
}

}  // namespace tarnvik
