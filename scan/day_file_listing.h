#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarnvik {

// One entry of a market folder: a file whose name ends in ".day" (any case), or a folder below
// it that could not be read (whose files are then unknown).
struct DayFileEntry {
    std::string path;     // UTF-8, relative to the folder, '/' between folders
    std::string problem;  // why the entry cannot be scanned; empty for a file to read
};

// The day files under a folder, every level deep, in the byte order of their relative paths
// (case-sensitive, so "SH600000.DAY" comes before "sh600001.day" and "sh.day" before
// "sh/lday/..."). Symbolic links to folders are not followed, so no link leads in a circle;
// links to files are files.
struct DayFileListing {
    std::filesystem::path folder;
    std::vector<DayFileEntry> entries;
};

struct DayFileListingResult {
    DayFileListing listing;
    std::string error;  // one Chinese reason when the folder itself cannot be read
    bool ok() const { return error.empty(); }
};

// `folder` is UTF-8; it may itself be a link to a folder.
DayFileListingResult ListDayFiles(const std::string& folder);

// Where an entry of the listing lies, to open it.
std::filesystem::path FullPathOf(const DayFileListing& listing, const DayFileEntry& entry);

// The file's path as the user names it: the folder as given, then the relative path.
std::string PathInFolder(const std::string& folder, const std::string& relativePath);

}  // namespace tarnvik
