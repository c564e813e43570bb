#pragma once

#include <array>
#include <string_view>

namespace tarnvik {

struct PriceRatio {
    double ratio;
    std::string_view remark;  // written straight after the target, full-width parentheses
};

// The 24 golden-section ratios, rows 1 to 24. The remarks are kept exactly as written,
// including the ASCII comma of row 3 and the trailing space of row 5.
inline constexpr std::array<PriceRatio, 24> kPriceRatios = {{
    {0.191, ""},
    {0.236, ""},
    {0.382, "（第一关键位，在此止跌概率熊市为25%,牛市为75%）"},
    {0.5, "（注意此关键位，大级别的浪形多在此翻转）"},
    {0.618, "（第二关键位，在此止跌概率熊市为75%，牛市为25%） "},
    {0.764, ""},
    {0.809, ""},
    {1.0, "（冲破0.618位，具有较大直接冲击此目标位的概率）"},
    {1.236, ""},
    {1.382, ""},
    {1.5, ""},
    {1.618, ""},
    {1.764, ""},
    {2.0, ""},
    {2.236, ""},
    {2.618, ""},
    {3.0, ""},
    {3.14, ""},
    {3.236, ""},
    {4.0, ""},
    {4.236, ""},
    {5.0, ""},
    {5.236, ""},
    {6.0, ""},
}};

}  // namespace tarnvik
