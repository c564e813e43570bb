#pragma once

#include <string_view>

namespace tarnvik {

// What distinguishes one focal command from another.
struct FocalSettings {
    bool leadingEmptyLine = false;
    std::string_view titleLines;  // one or more, separated by '\n'
    int lastTerm = 0;             // N: terms N..2 before the focal date, 2..N after it
    double (*projectionOffset)(int n) = nullptr;  // days from the focal date for term n
    std::string_view earlierHeading;              // "向前推算" or "向前推算："
    bool emptyLineAfterEarlierHeading = false;
    bool emptyLineAfterLaterHeading = false;
};

}  // namespace tarnvik
