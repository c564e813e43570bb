#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace tarnvik {
namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

TEST(FormatFixed, RoundsEighteenDigitsThenHalfAwayFromZero) {
    const FixedCase cases[] = {
        {2.125, 2, "2.13"},                      // exact tie goes up
        {-2.125, 2, "-2.13"},                    // and away from zero when negative
        {static_cast<float>(9.045), 2, "9.05"},  // the float nearest 9.045 lies above it
        {3032.3359375, 4, "3032.3359"},          // a 32-bit target, printed as the float holds it
        {static_cast<float>(2345.67), 4, "2345.6699"},
        {0.191, 3, "0.191"},
        {19.1, 2, "19.10"},
        {-5.0, 2, "-5.00"},
        {0.0, 2, "0.00"},
        {-0.0, 2, "0.00"},  // no minus sign on a zero result
        {-0.001, 2, "0.00"},
        {0.005, 2, "0.01"},
        {9.995, 2, "9.99"},  // 9.995 is below the tie as a double
        {99.995000000000005, 2, "100.00"},
        {1e20, 2, "100000000000000000000.00"},
        {123456789.125, 2, "123456789.13"},
        {0.5, 0, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
}

TEST(FormatFixed, NonFiniteValues) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), "INF");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-INF");
    EXPECT_EQ(FormatFixed(std::nan(""), 2), "NAN");
}

TEST(FormatGeneral, FifteenDigitsWithoutTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {0.191, "0.191"},
        {0.5, "0.5"},
        {1.0, "1"},
        {3.14, "3.14"},
        {6.0, "6"},
        {1 - 0.809, "0.191"},
        {1 - 0.191, "0.809"},
        {0.0, "0"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e20, "1E20"},
        {1.5e-7, "1.5E-7"},
        {0.0001, "0.0001"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FormatGeneral(value), expected) << value;
}

TEST(FormatThousands, GroupsAndDropsALeadingZero) {
    const std::pair<double, const char*> cases[] = {
        {2428.88, "2,428.88"}, {29.53, "29.53"},      {0.0, ".00"},
        {0.004, ".00"},        {0.5, ".50"},          {1234567.891, "1,234,567.89"},
        {-29.53, "-29.53"},    {999.995, "1,000.00"}, {100.0, "100.00"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FormatThousands(value), expected) << value;
}

TEST(FormatWanYi, WholeThenWanThenYi) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {9876, "9876"},
        {9999.4, "9999"},
        {9999.6, "1.0万"},  // the unit follows the rounded value
        {19426455, "1942.6万"},
        {99'994'999, "9999.5万"},
        {99'999'999, "1.00亿"},
        {325'000'000, "3.25亿"},
        {12'345'678'901'234, "123456.79亿"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatWanYi(value), text) << value;
}

TEST(FormatInt, PadsToWidth) {
    EXPECT_EQ(FormatInt(1, 2), " 1");
    EXPECT_EQ(FormatInt(24, 2), "24");
    EXPECT_EQ(FormatInt(998, 4), " 998");
    EXPECT_EQ(FormatInt(1990, 4), "1990");
    EXPECT_EQ(FormatInt(-849, 4), "-849");
    EXPECT_EQ(FormatInt(12345, 4), "12345");
}

TEST(ShortestDecimal, ShortestWithoutExponent) {
    struct Case {
        double value;
        std::string text;
    };
    const Case cases[] = {
        {7.04, "7.04"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100, "100"},
        {1e21, "1000000000000000000000"},
        {1.5e22, "15000000000000000000000"},
        {4e9, "4000000000"},
        {1e-5, "0.00001"},
        {1.25e-7, "0.000000125"},
        {-2.5e-6, "-0.0000025"},
        {123456.789, "123456.789"},
        {0, "0"},
    };
    for (const Case& c : cases) {
        const std::string text = ShortestDecimal(c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(std::stod(text), c.value) << "reads back";
    }
}

// printf's "%.Nf": the exact binary value rounded, so 2.675 (below the tie in binary) goes down
// and an exact tie such as 0.125 goes to even, where FormatFixed's rounding goes up.
TEST(FormatExactFixed, RoundsTheBinaryValueAsPrintfDoes) {
    const FixedCase cases[] = {
        {2.675, 2, "2.67"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {16.18, 3, "16.180"},
        {-0.0001, 2, "-0.00"},
        {0.25, 4, "0.2500"},
        {1e20, 1, "100000000000000000000.0"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FormatExactFixed(c.value, c.decimals), c.expected) << c.value;
    EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
    EXPECT_EQ(FormatExactFixed(std::numeric_limits<double>::infinity(), 2), "INF");
}

TEST(FormatHundredths, TwoDecimalsWithSign) {
    EXPECT_EQ(FormatHundredths(984), "9.84");
    EXPECT_EQ(FormatHundredths(-484), "-4.84");
    EXPECT_EQ(FormatHundredths(-5), "-0.05");
    EXPECT_EQ(FormatHundredths(0), "0.00");
}

// The window runs with the C library's locale taken from the user's; its decimal comma must not
// reach the fixed formats. The German locale is built into the build tree when glibc can;
// Windows has its own.
TEST(NumberFormats, IgnoreADecimalCommaLocale) {
#ifdef _WIN32
    const char* const german = "de-DE";
#else
    setenv("LOCPATH", TARNVIK_TEST_LOCALES, 1);
    const char* const german = "de_DE.UTF-8";
#endif
    if (!std::setlocale(LC_ALL, german)) GTEST_SKIP() << "no German locale to test with";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(FormatFixed(18.09, 2), "18.09");
    EXPECT_EQ(FormatGeneral(0.191), "0.191");
    EXPECT_EQ(FormatGeneral(1.5e-7), "1.5E-7");
    EXPECT_EQ(FormatThousands(2584), "2,584.00");
    EXPECT_EQ(FormatExactFixed(16.18, 3), "16.180");
    EXPECT_EQ(ShortestDecimal(7.04), "7.04");
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace tarnvik
