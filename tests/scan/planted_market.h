#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../quotes/quotes_fixtures.h"
#include "quotes/daily_bar.h"

// A small market folder with stocks planted to be listed or not, worked by hand for a 10 %
// zigzag, fibonacci windows, within 5 weekdays and near 1 %.
//
// The swing up: low 10.00 on 2024-02-19 (A, confirmed on 02-20 by the high of 11.60), high
// 20.00 on 2024-03-01 (B, a Friday, confirmed on 03-05 by the low of 17.50 <= 18), then down to
// a close of 16.20 on Friday 03-08, the low of 16.00 not left by 10 %. 高点下跌 with high 20 and
// low 10 puts row 3 (0.382) at 16.18, 0.12 % from the close. Fibonacci from 03-01 projects
// 03-04, 03-04, 03-06, 03-08, 03-14, 03-22, ...: the first after 03-08 is Thursday 03-14,
// 4 weekdays on.
//
// The swing down mirrors it: high 20.00 on 02-19, low 10.00 on 03-01 (confirmed on 03-05 by the
// high of 11.20), up to a close of 11.95 on 03-08: 低点上涨 with high 20 and low 10 puts row 1
// (0.191) at 11.91, 0.33 % from the close.
namespace tarnvik::test {

struct PlantedBar {
    std::uint32_t date;
    std::int32_t high, low, close;  // whole units of the file's price unit
};

inline std::string PlantedBytes(const std::vector<PlantedBar>& bars) {
    std::vector<DayRecord> records;
    for (const PlantedBar& b : bars)
        records.push_back({b.date, b.close, b.high, b.low, b.close, 0, 1000, 0});
    return DayFileBytes(records);
}

inline const std::vector<PlantedBar> kSwingUp = {
    {20240219, 1030, 1000, 1020}, {20240220, 1160, 1120, 1150}, {20240221, 1300, 1180, 1290},
    {20240222, 1500, 1300, 1480}, {20240223, 1700, 1500, 1690}, {20240226, 1850, 1700, 1840},
    {20240227, 1920, 1830, 1900}, {20240228, 1960, 1890, 1950}, {20240229, 1980, 1930, 1970},
    {20240301, 2000, 1950, 1960}, {20240304, 1960, 1850, 1860}, {20240305, 1860, 1750, 1760},
    {20240306, 1760, 1650, 1660}, {20240307, 1660, 1600, 1610}, {20240308, 1640, 1605, 1620},
};

inline const std::vector<PlantedBar> kSwingDown = {
    {20240219, 2000, 1960, 1980}, {20240220, 1980, 1790, 1800}, {20240221, 1800, 1600, 1610},
    {20240222, 1620, 1400, 1410}, {20240223, 1420, 1250, 1260}, {20240226, 1280, 1150, 1160},
    {20240227, 1170, 1080, 1090}, {20240228, 1100, 1040, 1050}, {20240229, 1060, 1020, 1030},
    {20240301, 1040, 1000, 1030}, {20240304, 1080, 1030, 1070}, {20240305, 1120, 1070, 1110},
    {20240306, 1160, 1110, 1150}, {20240307, 1200, 1150, 1190}, {20240308, 1198, 1180, 1195},
};

// The swing up closing at 16.60, between the levels 16.18 and 17.64: 2.5 % from the nearer.
inline std::vector<PlantedBar> FarFromLevel() {
    std::vector<PlantedBar> bars = kSwingUp;
    bars.back() = {20240308, 1670, 1605, 1660};
    return bars;
}

// The swing up going on flat to Thursday 03-14: the next window, Friday 03-22, is 6 weekdays on.
inline std::vector<PlantedBar> WindowTooLate() {
    std::vector<PlantedBar> bars = kSwingUp;
    for (const std::uint32_t date : {20240311u, 20240312u, 20240313u, 20240314u})
        bars.push_back({date, 1640, 1605, 1620});
    return bars;
}

// One turn only: the low of 10.00 confirmed by the rise to 11.60, nothing since.
inline const std::vector<PlantedBar> kOnePivot = {
    {20240219, 1030, 1000, 1020}, {20240220, 1160, 1120, 1150}, {20240221, 1200, 1150, 1190}};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string RandomBytes(std::size_t size) {
    std::mt19937 random(23);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

inline const std::string kNotQuotes = "这不是行情数据, 只是一段说明。\n";

// A fresh market under `root`: nested markets, li and fen prices, an empty file, random bytes,
// a text named .day, upper-case names and files the scan must ignore.
inline void WritePlantedMarket(const std::filesystem::path& root) {
    std::filesystem::remove_all(root);
    WriteBytes(root / "notes.day", kNotQuotes);
    WriteBytes(root / "readme.txt", kNotQuotes);
    // '-' sorts before '/', so this folder comes before sh/.
    WriteBytes(root / "sh-old" / "sh600009.day", PlantedBytes(kSwingUp));
    WriteBytes(root / "sh" / "lday" / "SH600000.DAY", PlantedBytes(kSwingUp));
    // A fund: the same whole numbers count li, so every price is a tenth.
    WriteBytes(root / "sh" / "lday" / "sh510300.day", PlantedBytes(kSwingUp));
    WriteBytes(root / "sh" / "lday" / "sh600001.day", PlantedBytes(kSwingUp));
    WriteBytes(root / "sh" / "lday" / "sh600001.day.bak", PlantedBytes(kSwingUp));
    WriteBytes(root / "sh" / "lday" / "sh600002.txt", PlantedBytes(kSwingUp));
    WriteBytes(root / "sh" / "lday" / "sh600006.day", PlantedBytes(WindowTooLate()));
    WriteBytes(root / "sz" / "lday" / "sz000002.day", PlantedBytes(kSwingDown));
    WriteBytes(root / "sz" / "lday" / "sz000003.day", "");
    WriteBytes(root / "sz" / "lday" / "sz000004.day", RandomBytes(100));
    WriteBytes(root / "sz" / "lday" / "sz000005.day", PlantedBytes(FarFromLevel()));
    WriteBytes(root / "sz" / "lday" / "sz000007.day", PlantedBytes(kOnePivot));
}

// The day files of the planted market in the order the scan takes them.
inline const std::vector<std::string> kPlantedOrder = {"notes.day",
                                                       "sh-old/sh600009.day",
                                                       "sh/lday/SH600000.DAY",
                                                       "sh/lday/sh510300.day",
                                                       "sh/lday/sh600001.day",
                                                       "sh/lday/sh600006.day",
                                                       "sz/lday/sz000002.day",
                                                       "sz/lday/sz000003.day",
                                                       "sz/lday/sz000004.day",
                                                       "sz/lday/sz000005.day",
                                                       "sz/lday/sz000007.day"};

}  // namespace tarnvik::test
