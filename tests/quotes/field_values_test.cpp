/*
 * Tables which date and number fields the parsers accept from price exports and which they turn
 * away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "quotes/field_values.h"

namespace tarnvik {
namespace {

TEST(FieldValues, Dates) {
    struct Case {
        std::string field;
        std::optional<CivilDate> date;
    };
    // Only the shape of a date is checked: a four-digit year with a one- or two-digit month and
    // day under one separator, or eight packed digits, optionally followed by a time after a space
    // or T. That is why 2024-02-30 and 20241399 pass here. Mixed separators, three-digit parts,
    // trailing text or a trailing space, and overflowing numbers all fail.
    const Case cases[] = {
        {"2024-01-02", CivilDate{2024, 1, 2}},
        {"2024/01/02", CivilDate{2024, 1, 2}},
        {"2024/1/2", CivilDate{2024, 1, 2}},
        {"2024.1.02", CivilDate{2024, 1, 2}},
        {"20240102", CivilDate{2024, 1, 2}},
        {"2024-01-02 15:00:00", CivilDate{2024, 1, 2}},
        {"2024-01-02T09:30", CivilDate{2024, 1, 2}},
        {"2024-02-30", CivilDate{2024, 2, 30}},  // shaped like a date; the collector refuses it
        {"20241399", CivilDate{2024, 13, 99}},
        {"2024-01/02", std::nullopt},
        {"2024-001-02", std::nullopt},
        {"24-01-02", std::nullopt},
        {"202401021", std::nullopt},
        {"2024-01-02x", std::nullopt},
        {"2024-01-02 ", std::nullopt},
        {"2024-01-", std::nullopt},
        {"1/2/2024", std::nullopt},
        {"2024-99999999999999999999-1", std::nullopt},
        {"", std::nullopt},
        {"数据来源:通达信", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDateField(c.field), c.date) << c.field;
}

TEST(FieldValues, Numbers) {
    struct Case {
        std::string field;
        std::optional<double> value;
    };
    // Signs, a bare point on either side and exponents are accepted. Commas are accepted only
    // between groups of exactly three digits after a lead of one to three digits. Infinity, NaN,
    // hex, an overflowing exponent and any trailing text are refused.
    const Case cases[] = {
        {"7.04", 7.04},
        {"+7", 7},
        {"-3.5", -3.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e-5", 1e-5},
        {"2.5E+3", 2500},
        {"1,234", 1234},
        {"12,345,678.5", 12345678.5},
        {"1,23", std::nullopt},
        {"1,2345", std::nullopt},
        {"1234,567", std::nullopt},
        {",123", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"12%", std::nullopt},
        {"--", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumberField(c.field), c.value) << c.field;
}

}  // namespace
}  // namespace tarnvik
