/*
 * Table tests for DayFileCode, MarketNameOf and CodeStartsWith: the code taken from a day file's
 * path, the market that code names, if any, and whether typed text matches the start of a code.
 */
#include "scan/security_code.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnvik {
namespace {

TEST(SecurityCode, CodeAndMarketOfADayFile) {
    struct Case {
        const char* path;
        const char* code;
        const char* market;
    };
    // The extension is matched in any case, folders are dropped and the name keeps its case. Only
    // sh, sz or bj followed by six digits, with an optional '#', names a market here.
    const Case cases[] = {
        {"sh/lday/sh600000.day", "sh600000", "上海"},
        {"SZ#159919.DAY", "SZ#159919", "深圳"},
        {"bj/lday/bj430047.Day", "bj430047", "北京"},
        {"sh000001.day", "sh000001", "上海"},
        // Not a market's code: no market, the name as it is.
        {"hk00700.day", "hk00700", ""},
        {"sh60000a.day", "sh60000a", ""},
        {"sh6000001.day", "sh6000001", ""},
        {"sz#15991.day", "sz#15991", ""},
        {"notes.day", "notes", ""},
        {"a.b/.day", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DayFileCode(c.path), c.code);
        EXPECT_EQ(MarketNameOf(DayFileCode(c.path)), c.market);
    }
}

TEST(SecurityCode, TypedPrefixes) {
    struct Case {
        const char* code;
        const char* typed;
        bool matches;
    };
    // Case is ignored and the letters and '#' may be left out, but typed digits must match from
    // the first digit on. A code with no market, such as hk00700 or notes, matches only from its
    // very start.
    const Case cases[] = {
        {"sh600000", "", true},           {"sh600000", "sh6", true},  {"sh600000", "SH60", true},
        {"SH600000", "sh600000", true},   {"sh600000", "600", true},  {"SZ#159919", "159", true},
        {"SZ#159919", "sz#1", true},      {"sh600000", "000", false}, {"sh600000", "sz6", false},
        {"sh600000", "sh6000001", false}, {"notes", "no", true},      {"notes", "tes", false},
        {"hk00700", "007", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeStartsWith(c.code, c.typed), c.matches) << c.code << " / " << c.typed;
}

}  // namespace
}  // namespace tarnvik
